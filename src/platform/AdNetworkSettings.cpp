/*
 * Validates and parses the ad settings and turns them back into text. The format checks are plain
 * predicates, and Problems runs them over a whole settings object, while the Parse functions turn
 * words and numbers into typed values or nullopt. ParseAdFill builds on ParseSeconds, so both
 * follow the same number rules. Nothing here throws on bad input or keeps state between calls.
 */
#include "platform/AdNetworkSettings.h"

#include <charconv>
#include <cmath>
#include <string>

namespace plat {

namespace {

// The length is compared first, so empty or overlong text is refused without looking at a
// character.
bool AllOf(std::string_view text, std::size_t length, bool (*ok)(char)) {
    if (text.size() != length) return false;
    for (char c : text) {
        if (!ok(c)) return false;
    }
    return true;
}
bool LowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool LowerHex(char c) { return (c >= 'a' && c <= 'f') || (c >= '0' && c <= '9'); }

constexpr double kMaxSeconds = 600.0;

}  // namespace

bool AdNetworkSettings::IsAppId(std::string_view text) { return AllOf(text, 14, LowerOrDigit); }
bool AdNetworkSettings::IsAppKey(std::string_view text) { return AllOf(text, 33, LowerHex); }
bool AdNetworkSettings::IsPlacementId(std::string_view text) { return AllOf(text, 14, LowerOrDigit); }
// Written as two comparisons that must hold, so NaN, which fails both, is refused.
bool AdNetworkSettings::IsLoadDelay(double seconds) { return seconds >= 0.0 && seconds <= kMaxSeconds; }
bool AdNetworkSettings::IsVideoSeconds(double seconds) { return seconds > 0.0 && seconds <= kMaxSeconds; }

std::vector<std::string> AdNetworkSettings::Problems() const {
    std::vector<std::string> out;
    auto need = [&out](bool ok, std::string_view name, std::string_view format) {
        if (!ok) out.push_back(std::string(name) + " must be " + std::string(format));
    };
    need(IsAppId(appId), "AppId", kAppIdFormat);
    need(IsAppKey(appKey), "AppKey", kAppKeyFormat);
    need(IsPlacementId(rewardedVideoId), "RewardedVideoID", kPlacementFormat);
    // The rate is checked only for the Rate kind; Always and Never pass whatever rate they carry.
    need(fill.kind != AdFill::Kind::Rate || (fill.rate >= 0.0 && fill.rate <= 1.0), "Fill", kFillFormat);
    need(IsLoadDelay(loadDelay), "LoadDelay", kLoadDelayFormat);
    need(IsVideoSeconds(videoSeconds), "VideoSeconds", kVideoSecondsFormat);
    return out;
}

std::optional<AdMode> ParseAdMode(std::string_view text) {
    if (text == "ready") return AdMode::Ready;
    if (text == "empty") return AdMode::Empty;
    if (text == "skip") return AdMode::Skip;
    return std::nullopt;
}

std::string_view AdModeName(AdMode mode) {
    switch (mode) {
    case AdMode::Ready: return "ready";
    case AdMode::Empty: return "empty";
    case AdMode::Skip: return "skip";
    }
    return "ready";
}

std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the finite test, and stops at the first
    // foreign character, so "2s" leaves ptr short of end and is refused. Negative numbers pass;
    // range checks are the caller's.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<AdFill> ParseAdFill(std::string_view text) {
    if (text == "always") return AdFill{AdFill::Kind::Always, 1.0};
    if (text == "never") return AdFill{AdFill::Kind::Never, 0.0};
    const std::optional<double> rate = ParseSeconds(text);
    if (!rate || *rate < 0.0 || *rate > 1.0) return std::nullopt;
    // "0.25" gives Rate with 0.25, and "1" gives Rate with 1.0 rather than Always.
    return AdFill{AdFill::Kind::Rate, *rate};
}

std::string AdFillText(const AdFill& fill) {
    switch (fill.kind) {
    case AdFill::Kind::Always: return "always";
    case AdFill::Kind::Never: return "never";
    case AdFill::Kind::Rate: break;
    }
    char buffer[32];
    // Without a precision to_chars writes the shortest text that reads back as the same double,
    // which fits in 32 characters.
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, fill.rate);
    return ec == std::errc() ? std::string(buffer, ptr) : "0";
}

std::string MaskedId(std::string_view secret) {
    // Whole UTF-8 characters only, so a mask never ends in a broken byte sequence.
    std::size_t cut = 0;
    // Each round takes one lead byte, then the continuation bytes (10xxxxxx) after it, so a
    // two-byte character moves cut by 2 but counts once.
    for (int kept = 0; cut < secret.size() && kept < 3; ++kept) {
        ++cut;
        while (cut < secret.size() && (static_cast<unsigned char>(secret[cut]) & 0xC0) == 0x80) ++cut;
    }
    return std::string(secret.substr(0, cut)) + "…";
}

}  // namespace plat

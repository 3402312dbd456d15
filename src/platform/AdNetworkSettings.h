#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// How the simulated network ends the videos it shows: watched to the end, none to show, or
// closed early.
enum class AdMode : std::uint8_t { Ready, Empty, Skip };

// Whether a load brings a video: always, never, or with the given chance.
struct AdFill {
    enum class Kind : std::uint8_t { Always, Never, Rate };
    Kind kind = Kind::Always;
    double rate = 1.0;  // used by Rate, 0..1
};

// The deployment settings of the ad network. Ids and key are credentials: log them only through
// MaskedId.
struct AdNetworkSettings {
    std::string appId;
    std::string appKey;
    std::string rewardedVideoId;
    AdFill fill;
    double loadDelay = 2.0;     // real seconds from asking for a video to having it
    double videoSeconds = 5.0;  // real seconds a video plays when watched to the end
    AdMode mode = AdMode::Ready;

    // What each field must look like, for messages that must not repeat a refused value.
    static constexpr std::string_view kAppIdFormat = "14 lowercase letters and digits";
    static constexpr std::string_view kAppKeyFormat = "33 lowercase hexadecimal characters";
    static constexpr std::string_view kPlacementFormat = "14 lowercase letters and digits";
    static constexpr std::string_view kFillFormat = "always, never, or a rate from 0 to 1";
    static constexpr std::string_view kModeFormat = "ready, empty or skip";
    static constexpr std::string_view kLoadDelayFormat = "a number of seconds from 0 to 600";
    static constexpr std::string_view kVideoSecondsFormat = "a number of seconds above 0, at most 600";

    static bool IsAppId(std::string_view text);
    static bool IsAppKey(std::string_view text);
    static bool IsPlacementId(std::string_view text);
    static bool IsLoadDelay(double seconds);
    static bool IsVideoSeconds(double seconds);

    // "AppId must be 14 lowercase letters and digits", one line per field that does not match.
    std::vector<std::string> Problems() const;
};

std::optional<AdMode> ParseAdMode(std::string_view text);
std::string_view AdModeName(AdMode mode);
// "always", "never", or a decimal rate from 0 to 1.
std::optional<AdFill> ParseAdFill(std::string_view text);
std::string AdFillText(const AdFill& fill);
// A number of seconds written in decimal; nothing for anything else.
std::optional<double> ParseSeconds(std::string_view text);

// The first three characters and "…": enough to tell credentials apart in a log, too little to use.
std::string MaskedId(std::string_view secret);

}  // namespace plat

/*
 * Walks the text once, keeping a stack of the colours of open tags. OpeningTag recognises a tag
 * and mixes its colour with the base; whatever it rejects falls through to DecodeUtf8 and is kept
 * as ordinary characters. Each decoded character takes the colour on top of the stack, or the base
 * colour when the stack is empty.
 */
#include "platform/RichText.h"

#include "platform/Utf8.h"

#include <optional>

namespace plat {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The colour of an opening tag at the start of text and the tag's length.
std::optional<Rgba8> OpeningTag(std::string_view text, Rgba8 base, std::size_t& length) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = text.find('>', kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view hex = text.substr(kOpen.size(), end - kOpen.size());
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so a six-digit colour is opaque before the base alpha is applied.
    std::uint8_t v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    length = end + 1;
    // Adding 127 before dividing rounds to nearest: tag alpha 128 with base alpha 128 gives (16384
    // + 127) / 255 = 64.
    return Rgba8{v[0], v[1], v[2], static_cast<std::uint8_t>((v[3] * base.a + 127) / 255)};
}

}  // namespace

void ParseRichText(std::string_view text, Rgba8 base, bool tags, std::vector<StyledChar>& out) {
    out.clear();
    std::vector<Rgba8> open;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (tags && text[pos] == '<') {
            std::size_t length = 0;
            if (auto colour = OpeningTag(text.substr(pos), base, length)) {
                open.push_back(*colour);
                pos += length;
                continue;
            }
            // With nothing open the test fails and the '<' is decoded below as text, so pop_back
            // never meets an empty stack.
            if (!open.empty() && text.substr(pos).starts_with(kClose)) {
                open.pop_back();
                pos += kClose.size();
                continue;
            }
        }
        const char32_t cp = DecodeUtf8(text, pos);
        out.push_back({cp, open.empty() ? base : open.back()});
    }
}

}  // namespace plat

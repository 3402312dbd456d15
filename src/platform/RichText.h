#pragma once
#include "platform/Image.h"

#include <string_view>
#include <vector>

namespace plat {

struct StyledChar {
    char32_t cp = 0;
    Rgba8 colour;
};

// Decodes UTF-8 text into characters with their colours. With tags on, <color=#rrggbb> and
// <color=#rrggbbaa> ... </color> colour what they enclose (nested, innermost wins; an unclosed tag
// colours to the end) and produce no characters themselves. A tag's alpha is multiplied by the base
// alpha so fading the text fades its coloured runs too. Anything else in angle brackets, a
// malformed colour or a </color> with nothing open stays as text.
void ParseRichText(std::string_view text, Rgba8 base, bool tags, std::vector<StyledChar>& out);

}  // namespace plat

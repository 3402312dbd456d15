#pragma once
#include <cstddef>
#include <string_view>

namespace plat {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point starting at text[pos] and moves pos past it. Anything that is not
// well-formed UTF-8 (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF,
// a sequence cut short) yields U+FFFD and consumes one byte, so decoding always makes progress.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace plat

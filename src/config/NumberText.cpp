/*
 * Trims the text, then reads it with std::from_chars, which ignores the locale, so the decimal
 * mark is a dot on every machine.
 */
#include "config/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kSpace = " \t\r\n\v\f";

}  // namespace

std::string_view NumberText::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::optional<int> NumberText::ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr != end rejects "12a", ec rejects 2147483648 as too large for a 32-bit int, and a leading
    // plus sign fails too.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    text = Trim(text);
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

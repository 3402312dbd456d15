#pragma once
#include <optional>
#include <string_view>

// The number rules of the design tables: decimal text, surrounding white space allowed, the whole
// text must be the number.
class NumberText {
public:
    // Without spaces, tabs, carriage returns and line feeds at both ends.
    static std::string_view Trim(std::string_view text);
    // A decimal integer with an optional minus sign that fits an int.
    static std::optional<int> ParseInt(std::string_view text);
    // A finite decimal number ("2", "-0.5", "1e3").
    static std::optional<float> ParseFloat(std::string_view text);
};

#pragma once
#include "app/Script.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The checks of expect and until: a value found by a dotted path in the state, an operator and
// the expected value as the script wrote it.
class StateCheck {
public:
    using Json = nlohmann::json;
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };
    static constexpr std::string_view kOps = "== != < <= > >= contains";

    static std::optional<Op> ParseOp(std::string_view text);
    // Quoted text is a string; otherwise what reads as JSON is JSON (numbers, true, false, null,
    // lists, objects) and anything else is the text itself.
    static Json ParseValue(const Script::Word& word);
    // The value at a dotted path below root (object keys, list indices as numbers); null, with
    // what is missing in *missing, when the path leads nowhere. prefix names root in messages.
    static const Json* Find(const Json& root, std::string_view path, std::string_view prefix, std::string* missing);
    // Whether actual OP expected holds. Numbers are equal within 1e-4 relative or 1e-6 absolute;
    // a string is compared as text with the expected value's text. False, with *problem saying
    // why, when the two cannot be compared that way.
    static bool Holds(const Json& actual, Op op, const Json& expected, std::string* problem);
    static bool NearlyEqual(double a, double b);
    // A value as a message shows it: JSON, cut after 200 characters.
    static std::string Show(const Json& value);
    // The expected value's text: a string as it is, anything else as JSON.
    static std::string Text(const Json& value);
};

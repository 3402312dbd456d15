/*
 * Evaluates one check of a script against a JSON state. ParseOp and ParseValue turn the script's
 * words into an operator and an expected value, Find walks a dotted path to the actual value, and
 * Holds compares the two. A string is compared as text, numbers with a tolerance, and lists and
 * objects entry by entry. Nothing is kept between calls, and the message pointers are written
 * without a null test.
 */
#include "app/StateCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Json = StateCheck::Json;

// Equality with the numeric tolerance, also inside lists and objects.
bool Equal(const Json& a, const Json& b) {
    // Both sides go through double, so an integer 3 equals a float 3.0.
    if (a.is_number() && b.is_number()) return StateCheck::NearlyEqual(a.get<double>(), b.get<double>());
    if (a.is_array() && b.is_array()) {
        // The size test has to come first: std::equal with three iterators reads as many entries
        // from b as a has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), Equal);
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        // Keys are unique and the sizes match, so finding each key of a in b proves that b has no
        // extra ones.
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !Equal(*it, *other)) return false;
        }
        return true;
    }
    // Reached by strings, booleans, nulls and mixed types. Mixed types are unequal, so inside a
    // list the text "5" does not match the number 5.
    return a == b;
}

// -1, 0 or 1 as a is below, at or above b; nothing when they cannot be ordered.
std::optional<int> Order(const Json& actual, const Json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>(), b = expected.get<double>();
        // Tested before the plain comparison so that ordering agrees with ==: 1.00005 against
        // 1.0001 is neither less nor greater, and both <= and >= hold.
        if (StateCheck::NearlyEqual(a, b)) return 0;
        return a < b ? -1 : 1;
    }
    if (actual.is_string()) {
        // Texts are ordered byte by byte, not by numeric value, so a stored text "10" is below an
        // expected 9.
        const int c = actual.get_ref<const std::string&>().compare(StateCheck::Text(expected));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return std::nullopt;
}

}  // namespace

std::optional<StateCheck::Op> StateCheck::ParseOp(std::string_view text) {
    if (text == "==") return Op::Equal;
    if (text == "!=") return Op::NotEqual;
    if (text == "<") return Op::Less;
    if (text == "<=") return Op::LessEqual;
    if (text == ">") return Op::Greater;
    if (text == ">=") return Op::GreaterEqual;
    if (text == "contains") return Op::Contains;
    return std::nullopt;
}

Json StateCheck::ParseValue(const Script::Word& word) {
    if (word.quoted) return word.text;
    // The last argument turns exceptions off, so text that is no JSON comes back as a discarded
    // value. Unquoted 12 becomes a number and Coin stays the text Coin, while a quoted 12 has
    // already returned as a string.
    Json value = Json::parse(word.text, nullptr, false);
    return value.is_discarded() ? Json(word.text) : value;
}

const Json* StateCheck::Find(const Json& root, std::string_view path, std::string_view prefix, std::string* missing) {
    const Json* at = &root;
    std::string where(prefix);
    std::size_t pos = 0;
    // An empty path skips the loop and yields root itself. With a trailing dot, as in "a.", pos
    // ends up equal to the size and one more round looks up an empty key.
    while (pos <= path.size() && !path.empty()) {
        const std::size_t dot = path.find('.', pos);
        const std::string_view key = path.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
        if (at->is_object()) {
            const auto it = at->find(key);
            if (it == at->end()) {
                *missing = where + " has no field '" + std::string(key) + "'";
                return nullptr;
            }
            at = &*it;
        } else if (at->is_array()) {
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key must be digits: "1x" stops before the end, "-1" is refused because the
            // index is unsigned, and a number too large for it sets ec.
            if (ec != std::errc() || end != key.data() + key.size() || key.empty()) {
                *missing = where + " is a list, and '" + std::string(key) + "' is no index";
                return nullptr;
            }
            // The const operator[] used below does not check its index, so the range has to be
            // checked here.
            if (index >= at->size()) {
                *missing = where + " has " + std::to_string(at->size()) + " entries, no index " + std::string(key);
                return nullptr;
            }
            at = &(*at)[index];
        } else {
            *missing = where + " is " + Show(*at) + ", which has no field '" + std::string(key) + "'";
            return nullptr;
        }
        where += '.';
        where += key;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    return at;
}

bool StateCheck::Holds(const Json& actual, Op op, const Json& expected, std::string* problem) {
    switch (op) {
    case Op::Equal:
        // The type of the actual value decides. A stored text "5" equals an unquoted 5 through
        // Text, but a stored number 5 does not equal a quoted "5".
        return actual.is_string() ? actual.get_ref<const std::string&>() == Text(expected) : Equal(actual, expected);
    case Op::NotEqual:
        return actual.is_string() ? actual.get_ref<const std::string&>() != Text(expected) : !Equal(actual, expected);
    case Op::Less:
    case Op::LessEqual:
    case Op::Greater:
    case Op::GreaterEqual: {
        const std::optional<int> order = Order(actual, expected);
        if (!order) {
            *problem = "is " + Show(actual) + ", which cannot be ordered against " + Show(expected) +
                       " (compare two numbers or a text with a text)";
            return false;
        }
        if (op == Op::Less) return *order < 0;
        if (op == Op::LessEqual) return *order <= 0;
        if (op == Op::Greater) return *order > 0;
        return *order >= 0;
    }
    case Op::Contains:
        // A text is searched for a substring, so "210" contains 1; a list needs one entry equal to
        // the expected value; an object is searched by key, not by value.
        if (actual.is_string()) return actual.get_ref<const std::string&>().find(Text(expected)) != std::string::npos;
        if (actual.is_array()) return std::any_of(actual.begin(), actual.end(), [&](const Json& e) { return Equal(e, expected); });
        if (actual.is_object()) return actual.contains(Text(expected));
        *problem = "is " + Show(actual) + ", which is no text, list or object to look into";
        return false;
    }
    return false;
}

bool StateCheck::NearlyEqual(double a, double b) {
    const double diff = std::fabs(a - b);
    // The relative bound serves large values: 100000 and 100009 differ by 9, within about 10, and
    // count as equal. The absolute bound serves values near zero, where the relative one shrinks
    // to almost nothing.
    return diff <= 1e-6 || diff <= 1e-4 * std::max(std::fabs(a), std::fabs(b));
}

std::string StateCheck::Show(const Json& value) {
    // Counted in bytes, so text in multi-byte characters is cut after fewer than 200 of them.
    constexpr std::size_t kMax = 200;
    // 0 rather than 0.0: saves hold whole amounts as floats.
    std::string text = value.is_number_float() ? fmt::format("{}", value.get<double>())
                                               : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMax) {
        // Cut at a character boundary, not inside a UTF-8 sequence.
        std::size_t cut = kMax;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        // If byte 200 is the third byte of a character that starts at 198, cut has moved back to
        // 198 and that character is dropped whole.
        text = text.substr(0, cut) + "…";
    }
    return text;
}

std::string StateCheck::Text(const Json& value) {
    // An unquoted 1.50 was parsed to a number and gives "1.5" here, so matching a stored text
    // "1.50" takes quotes in the script.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

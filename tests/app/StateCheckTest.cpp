/*
 * Tests how a script's expectations are read and judged, without an engine or a scene.
 * Script::Parse cuts the text into lines and words, StateCheck::Find follows a dotted path into
 * the state, and Holds compares a value with what ParseValue made of the script's word. A
 * comparison that is merely false and one that makes no sense both give false; the problem text,
 * empty in the first case, tells them apart.
 */
#include "app/Script.h"
#include "app/StateCheck.h"

#include <gtest/gtest.h>

namespace {

using Json = StateCheck::Json;

// A word without quotes, which ParseValue may read as JSON: true, null or a list such as
// [1,2.00000001].
Script::Word Bare(std::string text) { return {std::move(text), false}; }

TEST(StateCheckTest, OperatorsCompareNumbersWithToleranceAndStringsAsText) {
    struct Case {
        Json actual;
        const char* op;
        Script::Word value;
        bool holds;
    };
    // 1000.05 is off by 0.05, within the 1000 * 1e-4 = 0.1 allowed, while 1000.5 is off by 0.5.
    // The type of the actual value decides how the word counts: 100 is a number against 100.0 but
    // text against "100", which is why "1.50" does not equal 1.5. For an object, contains looks at
    // the keys.
    const Case cases[] = {
        {100.0, "==", Bare("100"), true},
        {0.1f, "==", Bare("0.1"), true},              // a float read back as a double
        {1000.05, "==", Bare("1000"), true},          // within 1e-4 relative
        {1000.5, "==", Bare("1000"), false},
        {1e-7, "==", Bare("0"), true},                // within 1e-6 absolute
        {1e-5, "==", Bare("0"), false},
        {3, "!=", Bare("3.0"), false},
        {2.0, "<", Bare("2.00001"), false},           // equal within tolerance is not less
        {2.0, "<=", Bare("2.00001"), true},
        {5, ">", Bare("4"), true},
        {5, ">=", Bare("6"), false},
        {"100", "==", Bare("100"), true},             // a string compares as text
        {"1.50", "==", Bare("1.5"), false},
        {"b", ">", Bare("a"), true},
        {"奖励到账：金币 +100", "==", Script::Word{"奖励到账：金币 +100", true}, true},
        {"奖励到账：金币 +100", "contains", Bare("+100"), true},
        {true, "==", Bare("true"), true},
        {true, "==", Bare("\"true\""), false},        // JSON text, not the flag
        {nullptr, "==", Bare("null"), true},
        {Json::array({"DemoPanel", "ADPanel"}), "contains", Bare("ADPanel"), true},
        {Json::array({1.0, 2.0}), "contains", Bare("2"), true},
        {Json::array({1.0, 2.0}), "==", Bare("[1,2.00000001]"), true},
        {Json::object({{"0", 1000.0}}), "contains", Bare("0"), true},
        {Json::object({{"0", 1000.0}}), "contains", Bare("1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actual.dump() + " " + c.op + " " + c.value.text);
        const auto op = StateCheck::ParseOp(c.op);
        ASSERT_TRUE(op);
        std::string problem;
        EXPECT_EQ(StateCheck::Holds(c.actual, *op, StateCheck::ParseValue(c.value), &problem), c.holds);
        EXPECT_EQ(problem, "");
    }
}

TEST(StateCheckTest, ValuesThatCannotBeComparedSayWhy) {
    std::string problem;
    EXPECT_FALSE(StateCheck::Holds(Json::array({1}), StateCheck::Op::Less, 3, &problem));
    EXPECT_EQ(problem, "is [1], which cannot be ordered against 3 (compare two numbers or a text with a text)");
    EXPECT_FALSE(StateCheck::Holds(7, StateCheck::Op::Contains, 7, &problem));
    EXPECT_EQ(problem, "is 7, which is no text, list or object to look into");
}

TEST(StateCheckTest, DottedPathsWalkObjectsAndListsAndNameWhatIsMissing) {
    const Json save = Json::parse(R"({"PlayerInfo":{"WorldInfos":[{"Currency":[0.0,80.0]}]},"GameInfo":null})");
    struct Case {
        const char* path;
        Json found;           // null with a message: missing
        const char* missing;
    };
    // The walk stops at the first step that fails and names the path up to there: WorldInfos has
    // one entry, so index 1 is past its end and Currency is not looked at. An empty path gives the
    // whole document.
    const Case cases[] = {
        {"PlayerInfo.WorldInfos.0.Currency.1", 80.0, ""},
        {"", save, ""},
        {"PlayerInfo.WorldInfos.1.Currency", nullptr, "save.PlayerInfo.WorldInfos has 1 entries, no index 1"},
        {"PlayerInfo.WorldInfos.first", nullptr, "save.PlayerInfo.WorldInfos is a list, and 'first' is no index"},
        {"PlayerInfo.Coins", nullptr, "save.PlayerInfo has no field 'Coins'"},
        {"GameInfo.GameDays", nullptr, "save.GameInfo is null, which has no field 'GameDays'"},
        {"PlayerInfo.WorldInfos.0.Currency.0.x", nullptr, "save.PlayerInfo.WorldInfos.0.Currency.0 is 0, which has no field 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string missing;
        const Json* found = StateCheck::Find(save, c.path, "save", &missing);
        EXPECT_EQ(missing, c.missing);
        // The message decides which outcome is expected: a text means a null pointer, an empty one
        // a value to compare.
        if (*c.missing) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, c.found);
        }
    }
}

TEST(ScriptTest, LinesSplitIntoWordsWithQuotesCommentsAndTheirNumbers) {
    const Script script = Script::Parse(
        "# a scenario\n"
        "\n"
        "  tap  DemoPopup/BackGround   # the dimmer\r\n"
        "expect-text A/B == \"奖励 \\\"+100\\\" # \\\\\"\n"
        "expect-text A/B == \"open\n"
        "dump\"x\"\n");
    // The comment and the blank line give no entry but are counted, so the first line kept has
    // number 3.
    ASSERT_EQ(script.lines.size(), 4u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(script.lines[0].text, "tap  DemoPopup/BackGround");
    ASSERT_EQ(script.lines[0].words.size(), 2u);
    EXPECT_EQ(script.lines[0].words[1].text, "DemoPopup/BackGround");
    ASSERT_EQ(script.lines[1].words.size(), 4u);
    EXPECT_EQ(script.lines[1].words[3].text, "奖励 \"+100\" # \\");
    EXPECT_TRUE(script.lines[1].words[3].quoted);
    // A bad quote is stored with its line and parsing goes on, so the line after it is still
    // there.
    EXPECT_EQ(script.lines[2].error, "a quoted value has no closing \"");
    EXPECT_EQ(script.lines[3].words.size(), 1u) << "a quote inside a word is part of it";

    // The literal is in two parts because f is a hex digit: joined, the \xBF escape would take it
    // in.
    const Script marked = Script::Parse("\xEF\xBB\xBF" "frames 1\r\n");
    ASSERT_EQ(marked.lines.size(), 1u);
    EXPECT_EQ(marked.lines[0].words[0].text, "frames") << "a byte-order mark is not part of the first command";
}

}  // namespace

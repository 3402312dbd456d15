/*
 * Checks the rules for ad settings that arrive as text: the shape of identifiers, the messages for
 * bad fields, the parsing of fill, mode and seconds, and the masking of identifiers. The tests
 * share no state and mostly walk tables that pair an input with its expected answer. Accepted
 * values sit beside near misses, so a loosened length, range or character rule shows up as a
 * failing row.
 */
#include "platform/AdNetworkSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = plat::AdNetworkSettings;

// Lengths are bracketed from both sides: 14 characters pass as an app or placement ID while 13 and
// 15 fail, and 33 hex digits pass as a key while 32 and 34 fail.
struct IdCase {
    const char* text;
    bool appId;
    bool appKey;
    bool placement;
};

TEST(AdNetworkSettings, IdFormats) {
    const IdCase cases[] = {
        {"abcdefgh012345", true, false, true},
        {"abcdefgh01234", false, false, false},    // 13
        {"abcdefgh0123456", false, false, false},  // 15
        {"Abcdefgh012345", false, false, false},   // upper case
        {"abcdefgh01234-", false, false, false},
        {"abcdefgh01234 ", false, false, false},
        {"", false, false, false},
        {"0123456789abcdef0123456789abcdef0", false, true, false},
        {"0123456789abcdef0123456789abcdef", false, false, false},    // 32
        {"0123456789abcdef0123456789abcdef01", false, false, false},  // 34
        {"0123456789abcdeg0123456789abcdef0", false, false, false},   // g is no hex digit
        {"0123456789ABCDEF0123456789abcdef0", false, false, false},
    };
    // Each text goes through all three checks, which also shows that a key does not pass as an ID,
    // nor an ID as a key.
    for (const IdCase& c : cases) {
        EXPECT_EQ(S::IsAppId(c.text), c.appId) << c.text;
        EXPECT_EQ(S::IsAppKey(c.text), c.appKey) << c.text;
        EXPECT_EQ(S::IsPlacementId(c.text), c.placement) << c.text;
    }
}

TEST(AdNetworkSettings, ProblemsNameFieldAndFormatButNotTheValue) {
    S s;
    // Has the right length of 14, so the upper case alone makes it invalid. It also holds a word
    // that can be searched for in the messages.
    s.appId = "SECRETVALUE123";
    s.appKey = "0123456789abcdef0123456789abcdef0";
    s.rewardedVideoId = "devvideo000001";
    s.loadDelay = -1.0;
    const std::vector<std::string> problems = s.Problems();
    // Exactly two problems means the fields left at their defaults are valid too. The messages
    // follow a fixed order, AppId before LoadDelay.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "AppId must be 14 lowercase letters and digits");
    EXPECT_EQ(problems[1], "LoadDelay must be a number of seconds from 0 to 600");
    for (const std::string& p : problems) EXPECT_EQ(p.find("SECRET"), std::string::npos);

    s.appId = "devapp00000001";
    // Zero is inside the range for the load delay but outside it for the video length, whose lower
    // bound is exclusive.
    s.loadDelay = 0.0;
    EXPECT_TRUE(s.Problems().empty());
    s.videoSeconds = 0.0;
    EXPECT_EQ(s.Problems(), std::vector<std::string>{"VideoSeconds must be a number of seconds above 0, at most 600"});
}

TEST(AdNetworkSettings, FillModeAndSecondsFromText) {
    // For refused text, kind and rate are mere fillers, since the loop moves on before comparing
    // them.
    struct FillCase {
        const char* text;
        bool ok;
        plat::AdFill::Kind kind;
        double rate;
    };
    const FillCase fills[] = {
        {"always", true, plat::AdFill::Kind::Always, 1.0}, {"never", true, plat::AdFill::Kind::Never, 0.0},
        {"0.25", true, plat::AdFill::Kind::Rate, 0.25},    {"1", true, plat::AdFill::Kind::Rate, 1.0},
        {"0", true, plat::AdFill::Kind::Rate, 0.0},        {"1.5", false, {}, 0},
        {"-0.1", false, {}, 0},                            {"Always", false, {}, 0},
        {"0.5x", false, {}, 0},                            {"", false, {}, 0},
        {"nan", false, {}, 0},
    };
    for (const FillCase& c : fills) {
        // The whole text must be a number from 0 to 1, so the trailing letter in 0.5x spoils it.
        // NaN needs its own care because it compares false against both bounds. The words and the
        // numbers 0 and 1 give equal rates but different kinds.
        const auto fill = plat::ParseAdFill(c.text);
        ASSERT_EQ(fill.has_value(), c.ok) << c.text;
        if (!fill) continue;
        EXPECT_EQ(fill->kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(fill->rate, c.rate) << c.text;
        // The written form has to parse back to exactly the same rate, not just a close one.
        EXPECT_EQ(plat::ParseAdFill(plat::AdFillText(*fill))->rate, fill->rate) << "round trip of " << c.text;
    }
    for (plat::AdMode m : {plat::AdMode::Ready, plat::AdMode::Empty, plat::AdMode::Skip})
        EXPECT_EQ(plat::ParseAdMode(plat::AdModeName(m)), m);
    // Names are matched exactly: the enumerator's spelling is refused, although the name
    // AdModeName gives for that mode is accepted above.
    EXPECT_FALSE(plat::ParseAdMode("Ready"));
    EXPECT_FALSE(plat::ParseAdMode("watch"));
    EXPECT_EQ(plat::ParseSeconds("2.5"), 2.5);
    EXPECT_FALSE(plat::ParseSeconds("2s"));
    EXPECT_FALSE(plat::ParseSeconds("inf"));
}

// The ellipsis is added even when nothing was cut, so an identifier of two characters or none also
// comes out marked as masked. The cut counts characters, not bytes: the three Chinese characters
// take nine bytes in UTF-8 and are all kept.
TEST(AdNetworkSettings, MaskedIdKeepsThreeCharacters) {
    EXPECT_EQ(plat::MaskedId("0123456789abcdef0123456789abcdef0"), "012…");
    EXPECT_EQ(plat::MaskedId("ab"), "ab…");
    EXPECT_EQ(plat::MaskedId(""), "…");
    EXPECT_EQ(plat::MaskedId("广告位abc"), "广告位…") << "whole characters, never a broken byte sequence";
}

}  // namespace

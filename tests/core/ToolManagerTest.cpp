/*
 * Checks ToolManager's static helpers: duration texts, random draws, switching children on and
 * off, and delayed actions. Random helpers are drawn many times and judged by range, distinctness
 * or rough frequency, since single results vary. Delayed actions run as the tests step frames of
 * 1/120 s, so 12 frames are 0.1 s, and the frame counts are chosen to land just before and just
 * after a deadline. Refused input is recognised by its return value and usually a log line.
 */
#include "CoreFixture.h"

#include "core/ToolManager.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"
#include "engine/Time.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ToolManagerTest = CoreTest;

// Needs no engine, so it is a plain test without the fixture. Days, hours and minutes are left out
// when zero, but seconds are always written: 3605 has no minutes part and 86400 ends in 00秒. 90061
// is 86400 + 3600 + 60 + 1, one of each unit. Fractions are cut off, not rounded, and negative
// input reads as zero.
TEST(ToolManagerText, GetTimeStrChinese) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {59, "59秒"},       {125, "02分05秒"}, {90061, "01天01小时01分01秒"}, {3605, "01小时05秒"},
        {0, "00秒"},        {86400, "01天00秒"}, {59.9f, "59秒"},              {-3, "00秒"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolManager::GetTimeStrChinese(c.seconds), c.text) << c.seconds;
}

TEST_F(ToolManagerTest, GetIndexByWeightFollowsTheWeights) {
    const std::vector<int> weights = {500, 300, 150};
    std::array<int, 3> hits{};
    // The weights add up to 950, so 9500 draws give ten expected hits per unit of weight.
    const int draws = 9500;
    for (int i = 0; i < draws; ++i) {
        const int index = ToolManager::GetIndexByWeight(weights);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        hits[static_cast<std::size_t>(index)] += 1;
    }
    // Expected 5000, 3000 and 1500; the bounds are about five standard deviations wide.
    EXPECT_NEAR(hits[0], 5000, 250);
    EXPECT_NEAR(hits[1], 3000, 230);
    EXPECT_NEAR(hits[2], 1500, 180);
    EXPECT_EQ(weights, (std::vector<int>{500, 300, 150}));

    const std::vector<int> gaps = {0, 5, 0, 5, -7};
    for (int i = 0; i < 200; ++i) {
        const int index = ToolManager::GetIndexByWeight(gaps);
        ASSERT_TRUE(index == 1 || index == 3) << "weights of 0 or less are never chosen, got " << index;
    }
}

TEST_F(ToolManagerTest, GetIndexByWeightWithoutWeightGivesMinusOne) {
    const std::vector<int> zeros = {0, 0};
    EXPECT_EQ(ToolManager::GetIndexByWeight(zeros), -1);
    EXPECT_TRUE(LogContains("1---1")) << "the drawn number, \"--\" and -1";
    EXPECT_EQ(ToolManager::GetIndexByWeight(std::vector<int>{}), -1);
    // The sum of 4,000,000,000 does not fit in an int, whose largest value is 2,147,483,647. Such
    // weights are refused with -1.
    const std::vector<int> huge = {2'000'000'000, 2'000'000'000};
    EXPECT_EQ(ToolManager::GetIndexByWeight(huge), -1);
    EXPECT_TRUE(LogContains("more than a draw can cover"));
}

TEST_F(ToolManagerTest, GetRandomsDrawsDistinctValuesInRange) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        // Two distinct values out of 0 and 1 leave just the pairs {0, 1} and {1, 0}; the set shows
        // that the order varies too.
        auto pair = ToolManager::getRandoms(2, 0, 2);
        ASSERT_TRUE(pair.has_value());
        ASSERT_EQ(pair->size(), 2u);
        EXPECT_NE((*pair)[0], (*pair)[1]);
        orders.insert(*pair);
    }
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{0, 1}, {1, 0}})) << "both orders turn up";

    auto five = ToolManager::getRandoms(5, 10, 20);
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(std::set<int>(five->begin(), five->end()).size(), 5u);
    for (int v : *five) {
        EXPECT_GE(v, 10);
        EXPECT_LT(v, 20);
    }
    // Asking for nothing from an empty range is valid: an empty list comes back and nothing is
    // logged.
    EXPECT_EQ(ToolManager::getRandoms(0, 3, 3), std::vector<int>{});
    EXPECT_FALSE(LogContains("参数不对！"));

    // The upper bound is excluded, so 0 to 2 holds two values and three distinct ones cannot be
    // drawn.
    EXPECT_EQ(ToolManager::getRandoms(3, 0, 2), std::nullopt);
    EXPECT_TRUE(LogContains("参数不对！"));
    // Cleared so that the next check cannot be met by the message already logged.
    logged.clear();
    EXPECT_EQ(ToolManager::getRandoms(-1, 0, 2), std::nullopt);
    EXPECT_TRUE(LogContains("参数不对！"));

    for (int i = 0; i < 50; ++i) {
        // This overload returns a single int and has no way to report failure. For the empty range
        // below it logs and returns the lower bound.
        const int one = ToolManager::getRandoms(-3, 3);
        EXPECT_GE(one, -3);
        EXPECT_LT(one, 3);
    }
    logged.clear();
    EXPECT_EQ(ToolManager::getRandoms(4, 4), 4);
    EXPECT_TRUE(LogContains("参数不对！"));
}

TEST_F(ToolManagerTest, ProbabilityEndsAreCertainAndTheMiddleIsFair) {
    int percentHits = 0;
    int fractionHits = 0;
    for (int i = 0; i < 4000; ++i) {
        // The argument type picks the scale: an int is a percentage, a float a fraction. 1.0f is
        // certain, while a plain 1 would mean one percent, so the suffix matters.
        ASSERT_TRUE(ToolManager::Probability(100));
        ASSERT_TRUE(ToolManager::Probability(150));
        ASSERT_FALSE(ToolManager::Probability(0));
        ASSERT_FALSE(ToolManager::Probability(-20));
        ASSERT_TRUE(ToolManager::Probability(1.0f));
        ASSERT_FALSE(ToolManager::Probability(0.0f));
        percentHits += ToolManager::Probability(30) ? 1 : 0;
        fractionHits += ToolManager::Probability(0.3f) ? 1 : 0;
    }
    // 30 percent of 4000 is 1200. One standard deviation is about 29, so the bound of 150 leaves
    // about five.
    EXPECT_NEAR(percentHits, 1200, 150);
    EXPECT_NEAR(fractionHits, 1200, 150);
}

TEST_F(ToolManagerTest, GetRandomPosStaysInItsBox) {
    bool sawNegative = false;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = ToolManager::GetRandomPos_XY(2, 0.5f);
        ASSERT_LE(std::abs(p.x), 2.0f);
        ASSERT_LE(std::abs(p.y), 0.5f);
        ASSERT_EQ(p.z, 0.0f);
        sawNegative = sawNegative || p.x < 0;
    }
    // The arguments are half sizes around zero; a range from 0 to 2 would pass the checks in the
    // loop but fail here.
    EXPECT_TRUE(sawNegative);
}

TEST_F(ToolManagerTest, ChildActiveStates) {
    auto* parent = eng::GameObject::Create("parent");
    std::vector<eng::GameObject*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(eng::GameObject::Create(fmt::format("c{}", i), parent->transform()));
    auto states = [&] {
        std::vector<bool> s;
        for (auto* k : kids) s.push_back(k->activeSelf());
        return s;
    };

    const std::vector<int> excluded = {1, 3};
    // Excluded children are given the opposite state, not left as they were: 1 and 3 end up
    // inactive.
    ToolManager::SetAllChildActiveState(parent->transform(), true, excluded);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true, false, true}));
    ToolManager::SetAllChildActiveState(parent->transform(), false);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false, false}));

    // Children from index 2 on get the flag and those before it get the opposite, so false keeps
    // the first two active.
    ToolManager::SetSomeChildActiveState(false, parent->transform(), 2);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false, false}));
    ToolManager::SetSomeChildActiveState(true, parent->transform(), 2);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true, true}));
    // A null parent must be accepted without a crash.
    ToolManager::SetSomeChildActiveState(true, nullptr, 2);
}

TEST_F(ToolManagerTest, ScaledActionsWaitOutAPauseAndRealtimeOnesDoNot) {
    int scaled = 0;
    int real = 0;
    eng::Time::set_timeScale(0);
    ToolManager::DoAction(0.2f, [&] { ++scaled; });
    ToolManager::DoActionRealtime(0.2f, [&] { ++real; });
    // 23 frames are about 0.19 s, just short of the 0.2 s delay; 13 more bring it to 0.3 s.
    Frames(23);
    EXPECT_EQ(real, 0);
    Frames(13);
    EXPECT_EQ(real, 1) << "0.3 s of real time while paused";
    EXPECT_EQ(scaled, 0);
    Frames(240);
    EXPECT_EQ(scaled, 0) << "two more paused seconds";

    eng::Time::set_timeScale(1);
    Frames(12);
    EXPECT_EQ(scaled, 0) << "0.1 s of game time";
    // 25 unpaused frames are about 0.21 s. The paused frames before them count for nothing.
    Frames(13);
    EXPECT_EQ(scaled, 1);
    Frames(60);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1) << "each runs once";
}

TEST_F(ToolManagerTest, NextFrameActionsAndRunningAcrossSceneLoads) {
    engine->RegisterScene("Other", [] {});
    int nextFrame = 0;
    int later = 0;
    // Without a delay the action still waits for the next frame and does not run inside the call.
    ToolManager::DoAction([&] { ++nextFrame; });
    ToolManager::DoAction(0.5f, [&] { ++later; });
    EXPECT_EQ(nextFrame, 0);
    Frames(1);
    EXPECT_EQ(nextFrame, 1);
    engine->LoadScene("Other");
    // One second, enough for the 0.5 s action to come due after the load.
    Frames(120);
    EXPECT_EQ(nextFrame, 1);
    EXPECT_EQ(later, 1) << "ToolManager is persistent, so its actions survive the load";
    // With nothing to run no routine is started, and the id is 0.
    EXPECT_EQ(ToolManager::DoAction(nullptr), 0u);
}

TEST_F(ToolManagerTest, AnActionDiesWithItsOwner) {
    auto* kept = eng::GameObject::Create("kept");
    auto* gone = eng::GameObject::Create("gone");
    auto* dying = eng::GameObject::Create("dying");
    auto* widget = eng::GameObject::Create("widget")->AddComponent<eng::MeshRenderer>();
    std::vector<std::string> ran;
    ToolManager::DoAction(0.1f, [&] { ran.push_back("kept"); }, kept);
    ToolManager::DoAction(0.1f, [&] { ran.push_back("gone"); }, gone);
    ToolManager::DoAction(0.1f, [&] { ran.push_back("component"); }, widget);
    // Due in the next frame, whose routines run before the end-of-frame destroy: still dropped,
    // also for a child of the object or a component on it.
    ToolManager::DoAction(0.0f, [&] { ran.push_back("dying"); }, dying);
    auto* child = eng::GameObject::Create("child", dying->transform());
    ToolManager::DoAction(0.0f, [&] { ran.push_back("child"); }, child);
    ToolManager::DoAction(0.0f, [&] { ran.push_back("part"); }, child->AddComponent<eng::MeshRenderer>());
    eng::GameObject::Destroy(dying);
    eng::GameObject::Destroy(gone);
    eng::GameObject::Destroy(widget);
    // About 0.12 s, past the 0.1 s delay, so a missing entry means the action was dropped and not
    // merely late.
    Frames(14);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

TEST_F(ToolManagerTest, DestroyObjDestroysLater) {
    eng::Ref<eng::GameObject> target = eng::GameObject::Create("target");
    ToolManager::DestroyObj(0.5f, target.get());
    // 55 frames are about 0.46 s and 65 about 0.54 s, one on each side of the delay. The Ref turns
    // false once its object is destroyed.
    Frames(55);
    EXPECT_TRUE(target);
    Frames(10);
    EXPECT_FALSE(target);

    eng::Ref<eng::GameObject> early = eng::GameObject::Create("early");
    ToolManager::DestroyObj(0.5f, early.get());
    eng::GameObject::Destroy(early.get());
    // Runs past the 0.5 s deadline, so the pending destroy comes due when its target is already
    // gone.
    Frames(80);
    EXPECT_FALSE(early);
    EXPECT_EQ(ToolManager::DestroyObj(1, nullptr), 0u);
}

TEST_F(ToolManagerTest, AFailingActionIsLoggedAndOthersStillRun) {
    int ran = 0;
    // Queued first and due at the same time as the next action, so its exception must not keep
    // that one from running.
    ToolManager::DoAction(0.1f, [] { throw std::runtime_error("broken action"); });
    ToolManager::DoAction(0.1f, [&] { ++ran; });
    Frames(20);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(LogContains("broken action"));
}

}  // namespace

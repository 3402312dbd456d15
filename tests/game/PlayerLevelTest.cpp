/*
 * Checks how experience moves the slime and a small table-driven player between levels, and what
 * follows from that: the size of the bar, the level hooks, the floating tip, the body's mass and
 * the camera. Tests that need round numbers build a player with short bars, put it at a level,
 * apply one change and read the result. Tests of the slime itself take their expected values from
 * the current level's own tables, so they hold for other table contents. In both, a level counts
 * from 1 while the curves are indexed from 0.
 */
#include "game/SlimeFixture.h"

#include "model/EvolveModel.h"
#include "model/LevelModel.h"

#include <optional>

namespace {

// A body with short curves of its own: bars 10, 20, 30, 40 for levels 1..4 (the top), sizes
// 1, 1.5, 2, 2.5; it counts what the level rules call.
class TablePlayer : public BasePlayer {
public:
    float GetSize(int index) override { return 1.0f + 0.5f * static_cast<float>(index); }
    // Level n reads index n - 1, so level 2 asks for index 1 and gets a bar of 20.
    float GetPlayerExp(int index) override { return 10.0f * static_cast<float>(index + 1); }
    int MaxLV() override { return 4; }
    void OnLVAdd() override { ++adds; }
    void OnLVLess() override { ++lesses; }
    void OnDeath() override { ++deaths; }
    int adds = 0, lesses = 0, deaths = 0;
};

class PlayerLevelTest : public SlimeTest {
public:
    // Puts a player at the given level with the given experience. It steps up from level 1, hence
    // sizeLV - 1, and the counters are cleared last because that climb may itself call OnLVAdd; a
    // test then sees just the calls of its own change.
    TablePlayer* MakeTable(int sizeLV, float exp) {
        auto* go = eng::GameObject::Create("Table");
        eng::GameObject::Create("Model", go->transform());
        auto* p = go->AddComponent<TablePlayer>();
        p->Init();
        p->AdjustLV(sizeLV - 1, exp);
        p->adds = p->lesses = p->deaths = 0;
        return p;
    }
    // The tip shown by the last change, if any; earlier tips are let go first.
    std::optional<std::string> TipAfter(const std::function<void()>& change) {
        // 60 steps are 1.2 s, time for older tips to leave, so a tip found after the change
        // belongs to it.
        Steps(60);
        slime->UITipNum = 0;
        change();
        std::vector<std::string> tips = TipTexts();
        if (tips.empty()) return std::nullopt;
        EXPECT_EQ(tips.size(), 1u);
        return tips.front();
    }
    static const LevelModel& Level() { return *DataContral::CurrentLevel(); }
};

TEST_F(PlayerLevelTest, AGainAcrossSeveralLevelsRaisesOneLevelUpEvent) {
    // The reference stays good if more counters are added, as a deque does not move its elements
    // when it grows at the end.
    int& ups = Counter(Events::OnPlayerLevelUp);
    // The full bars of levels 1 to 3; one point more must end at level 4 with 1 in the bar.
    const float bars = static_cast<float>(Level().GetPlayerExp(0) + Level().GetPlayerExp(1) + Level().GetPlayerExp(2));
    slime->AddEXP(bars + 1);
    EXPECT_EQ(slime->SizeLV, 4);
    EXPECT_FLOAT_EQ(slime->CurrentEXP, 1.0f);
    EXPECT_FLOAT_EQ(slime->MaxEXP, static_cast<float>(Level().GetPlayerExp(3)));
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"+ " + GameExtension::ToNumString(bars + 1, 2)});

    Steps(30);  // the growth takes 0.5 s and the camera backs away with it
    EXPECT_NEAR(slime->Scale(), Level().GetSize(3), 1e-4f);
    EXPECT_NEAR(CameraControl::Inst->WantedCamDistance(), Level().GetSize(3) * CameraControl::Inst->InitDistance, 1e-3f);
}

TEST_F(PlayerLevelTest, GainsAtTheTopLevelCycleTheBar) {
    slime->AdjustLV(1000, 0);
    const int top = slime->MaxLV();
    ASSERT_EQ(slime->SizeLV, top);
    ASSERT_EQ(top, static_cast<int>(DataContral::ExcleData().m_MapData.size()) - 1);
    const float bar = static_cast<float>(Level().GetPlayerExp(top - 1));
    // Counting starts after the climb to the top, so the event of that climb is left out of the
    // zero expected at the end.
    int& ups = Counter(Events::OnPlayerLevelUp);
    // At the top a full bar is dropped instead of raising the level: 3 * bar + 7 empties it three
    // times and leaves 7, and exactly one bar leaves 0, not a full bar.
    const struct {
        float gain, left;
    } cases[] = {{bar - 1, bar - 1}, {bar, 0}, {bar + 3, 3}, {3 * bar + 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        // Sets the bar back to 0 without changing the level; otherwise what the last case left
        // would be added to this gain.
        slime->AdjustLV(0, 0);
        slime->AddEXP(c.gain);
        EXPECT_EQ(slime->SizeLV, top);
        EXPECT_FLOAT_EQ(slime->CurrentEXP, c.left) << "never more than a full bar";
        EXPECT_FLOAT_EQ(slime->MaxEXP, bar);
    }
    EXPECT_EQ(ups, 0);
}

// A loss empties the current bar, then goes on in the full bar of the level below. The tip shows
// what was still owed on reaching the last level touched, even if that level held less: 100 from
// level 2 with 5 leaves 95 for level 1, whose bar of 10 runs dry, and the tip says 95. OnLVLess is
// called once per loss however many levels fall, and OnDeath when level 1 cannot pay.
TEST_F(PlayerLevelTest, LossesWalkDownTheBarsAndTheTipShowsThePartTakenFromTheLastOne) {
    const struct {
        int lv;
        float exp, loss;
        int wantLv;
        float wantExp;
        std::optional<std::string> tip;
        int lesses, deaths;
    } cases[] = {
        {2, 5, 0, 2, 5, std::nullopt, 0, 0},  // nothing at all
        {3, 5, 5, 3, 0, "- 5", 0, 0},
        {3, 5, 12, 2, 13, "- 7", 1, 0},  // 5 from level 3, 7 from level 2's bar of 20
        {3, 5, 30, 1, 5, "- 5", 1, 0},   // 5, then 20, then 5 of level 1's 10
        {1, 5, 8, 1, 0, "- 8", 0, 1},    // level 1 runs dry
        {2, 5, 100, 1, 0, "- 95", 1, 1},
        {2, 5, 2.004f, 2, 3, "- 2", 0, 0},  // rounded to hundredths first
        {3, 5.1f, 12.3f, 2, 12.8f, "- 7.2", 1, 0},  // the float noise of 12.3 - 5.1 is not shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lv << " " << c.exp << " - " << c.loss);
        TablePlayer* p = MakeTable(c.lv, c.exp);
        const auto tip = TipAfter([&] { p->LessEXP(c.loss); });
        EXPECT_EQ(p->SizeLV, c.wantLv);
        EXPECT_NEAR(p->CurrentEXP, c.wantExp, 1e-4f);
        EXPECT_FLOAT_EQ(p->MaxEXP, p->GetPlayerExp(c.wantLv - 1));
        EXPECT_EQ(tip, c.tip);
        EXPECT_EQ(p->lesses, c.lesses);
        EXPECT_EQ(p->deaths, c.deaths);
        eng::GameObject::Destroy(p->gameObject());
    }
}

// The hooks answer to the whole change, not to single levels: 2 + 10 stops at 4 with one OnLVAdd,
// and 4 + 1 calls nothing. Falling below level 1 is a death, so 2 - 5 gives one OnLVLess and one
// OnDeath, while 1 - 1 gives the death alone. The experience passed in is set in each case,
// clamped or not.
TEST_F(PlayerLevelTest, LevelChangesStayWithinOneAndTheTopLevel) {
    const struct {
        int lv, value, wantLv, adds, lesses, deaths;
    } cases[] = {
        {2, 1, 3, 1, 0, 0}, {2, 10, 4, 1, 0, 0}, {4, 1, 4, 0, 0, 0}, {2, 0, 2, 0, 0, 0},
        {2, -1, 1, 0, 1, 0}, {1, -1, 1, 0, 0, 1}, {2, -5, 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lv << " + " << c.value);
        TablePlayer* p = MakeTable(c.lv, 0);
        p->AdjustLV(c.value, 7);
        EXPECT_EQ(p->SizeLV, c.wantLv);
        EXPECT_FLOAT_EQ(p->CurrentEXP, 7.0f);
        EXPECT_FLOAT_EQ(p->MaxEXP, p->GetPlayerExp(c.wantLv - 1));
        EXPECT_EQ(p->adds, c.adds);
        EXPECT_EQ(p->lesses, c.lesses);
        EXPECT_EQ(p->deaths, c.deaths);
        eng::GameObject::Destroy(p->gameObject());
    }
}

TEST_F(PlayerLevelTest, TheStartingLevelComesFromTheSizeAttributeWithinOneAndTheTopLevel) {
    const int top = slime->MaxLV();
    const struct {
        float attribute;
        int lv;
    } cases[] = {{3, 3}, {0, 1}, {-2, 1}, {1000, top}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        DataContral::EvolveSystem()->AttributeValues[AttributeType::InitLevel] = c.attribute;
        // Leaves 5 in the bar so that the check for 0 below proves InitLV clears it.
        slime->AdjustLV(0, 5);
        slime->InitLV();
        EXPECT_EQ(slime->SizeLV, c.lv);
        EXPECT_EQ(slime->CurrentEXP, 0.0f);
        EXPECT_FLOAT_EQ(slime->MaxEXP, static_cast<float>(Level().GetPlayerExp(c.lv - 1)));
    }
}

TEST_F(PlayerLevelTest, TheBodysMassGrowsWithTheCubeOfItsSizeAndBendsAbove10000) {
    const struct {
        float size, mass;
    } cases[] = {
        {1, 0.014634f},
        {80, 0.014634f * 512000.0f},                              // 7492.6
        {100, (0.014634f * 1e6f - 100000.0f) * 0.1f + 55000.0f},  // 14634 -> 46463.4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        slime->SetSize(c.size, false);
        // The tolerance is a share of the expected mass, since the cases run from about 0.015 to
        // over 46000. No step runs in between, so the mass and the camera's scale must follow
        // SetSize at once.
        EXPECT_NEAR(slime->rigidbody->mass(), c.mass, c.mass * 1e-5f);
        EXPECT_FLOAT_EQ(CameraControl::Inst->SizeScale, c.size);
    }
}

}  // namespace

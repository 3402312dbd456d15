/*
 * Runs the tutorial scene and checks where it departs from the main game: an emptied map wins
 * directly, a time-out is answered without ending play, and a level-up switches the guide markers.
 * Every test starts through StartTutorial, which loads the scene, lets it run a frame and only
 * then starts the game.
 */
#include "game/PlaySceneFixture.h"

#include "engine/Image.h"
#include "game/TutorialGameControl.h"

#include <map>

namespace {

// The first-launch game: no timer pressure, no boss.
class PlaySceneTutorialTest : public PlaySceneTest {
public:
    // The frame between loading and starting lets the scene settle before the start. The cast
    // gives null if another kind of controller is in charge, so callers assert the result before
    // using it.
    TutorialGameControl* StartTutorial() {
        EXPECT_TRUE(engine->LoadSceneNow("TutorialPlay"));
        Frames(1, kFrame);
        StartMainGame();
        Frames(1, kFrame);
        return dynamic_cast<TutorialGameControl*>(BaseGameControl::Inst);
    }
};

TEST_F(PlaySceneTutorialTest, EmptyingTheMapWinsWithoutABoss) {
    TutorialGameControl* control = StartTutorial();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(MainGameControl::Inst, nullptr);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_GE(Hud()->GameTime, TutorialGameControl::TutorialTime);
    EXPECT_FALSE(Hud()->TimeImg->gameObject()->activeSelf()) << "the timer is hidden";
    EXPECT_FALSE(Hud()->ProgressImg->gameObject()->activeSelf());
    const AnalyticsEvent* start = LastEvent("levelstart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Param(*start, "number2"), "0");

    control->AllClean();
    // The win is delayed: still open 0.4 s after the map is emptied, decided by 0.6 s.
    Run(0.4);
    EXPECT_FALSE(control->IsEndGame);
    Run(0.2);
    EXPECT_TRUE(control->IsEndGame);
    EXPECT_TRUE(control->Result());
    EXPECT_FALSE(control->BossStage());
    Run(1.5);
    EXPECT_TRUE((UIRoot::Inst->FindByTypeName("CompletePanel") != nullptr));
    const auto& recent = SDKManager::Inst->Analytics().Recent();
    // Both searches run from the oldest event, so the first event of each name is the one compared
    // by position.
    auto guide = std::find_if(recent.begin(), recent.end(), [](const AnalyticsEvent& e) { return e.name == "guide"; });
    auto end = std::find_if(recent.begin(), recent.end(), [](const AnalyticsEvent& e) { return e.name == "levelend"; });
    ASSERT_NE(guide, recent.end());
    ASSERT_NE(end, recent.end());
    EXPECT_LT(guide - recent.begin(), end - recent.begin()) << "guide before levelend";
    EXPECT_EQ(Param(*end, "number3"), "0");
    EXPECT_EQ(Param(*end, "result"), "true");
}

TEST_F(PlaySceneTutorialTest, ATimeOutRefillsInsteadOfStrandingThePlayer) {
    TutorialGameControl* control = StartTutorial();
    ASSERT_NE(control, nullptr);
    std::vector<bool> answers;
    control->TryEndGame([&](bool ok) { answers.push_back(ok); });
    // The callback has already run when TryEndGame returns, exactly once and with true; the game
    // then carries on in the same stage.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(control->BossStage());
    EXPECT_FALSE(control->IsEndGame);
}

TEST_F(PlaySceneTutorialTest, ALevelUpShowsTheGuideMarkersOfTheUnitsOfTheNewLevel) {
    TutorialGameControl* control = StartTutorial();
    ASSERT_NE(control, nullptr);
    std::map<int, eng::GameObject*> markers;  // one marked unit per size level
    for (const eng::Ref<BaseUnit>& unit : control->Units) {
        // Skips empty references and sizes already covered, so the first unit found for a size
        // carries its marker.
        if (!unit || markers.count(unit->SizeLV)) continue;
        eng::GameObject* marker = eng::GameObject::Create("Guide", unit->transform());
        // The marker is made the first child before the level changes, so that it stands ahead of
        // the unit's other children.
        marker->transform()->SetAsFirstSibling();
        markers[unit->SizeLV] = marker;
    }
    ASSERT_TRUE(markers.count(1) && markers.count(2));
    // One level up from 1 gives 2: the marker of size 2 must be on and those of all other sizes
    // off, including size 1.
    control->Player->AdjustLV(1, 0);
    for (const auto& [lv, marker] : markers) EXPECT_EQ(marker->activeSelf(), lv == 2) << lv;
}

}  // namespace

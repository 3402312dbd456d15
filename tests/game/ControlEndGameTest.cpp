/*
 * Drives the controller through the ways a play can end: the time-out with its offer of extra
 * time, the emptied map, the boss stage and the final result. TryEndGame takes a callback that
 * gets true when the play goes on and false when the boss stage begins; while the offer is open
 * the answer is held back. The offer is made once in a play, and after boss entry further triggers
 * are ignored. The tests call these triggers themselves instead of waiting for the timer.
 */
#include "game/PlaySceneFixture.h"

#include "engine/Camera.h"
#include "engine/Joystick.h"
#include "engine/Text.h"
#include "ui/screens/DeathPanel.h"

#include <glm/geometric.hpp>

namespace {

// The timer running out, the emptied map and the end of a game.
class ControlEndGameTest : public PlaySceneTest {
public:
    std::vector<bool> answers;
    // Keeps the answers in order, so a missing or doubled answer is caught as well as a wrong one.
    // The callback holds a pointer to the test and must not be called after it is gone.
    std::function<void(bool)> Recorder() {
        return [this](bool ok) { answers.push_back(ok); };
    }
};

TEST_F(ControlEndGameTest, TheFirstTimeOutOffersExtraTimeAndTheSecondGoesStraightToTheBoss) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    // The first time-out just opens the prompt; the callback stays unanswered until the player
    // chooses.
    control->TryEndGame(Recorder());
    EXPECT_TRUE(control->HasFinish);
    EXPECT_NE(UIRoot::Inst->Get<DeathPanel>(), nullptr) << "the offer";
    EXPECT_FALSE(control->BossStage());
    EXPECT_TRUE(answers.empty());

    // The offer counts as used although the prompt is still open. The second callback gets false
    // within the call, and the list with its single entry shows that the first was not answered
    // too.
    control->TryEndGame(Recorder());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(control->BossStage());
    Frames(1, kFrame);
    EXPECT_EQ(UIRoot::Inst->Get<DeathPanel>(), nullptr) << "prompts close at boss entry";
}

TEST_F(ControlEndGameTest, AWatchedVideoResumesThePlayAndTheOfferIsNotMadeAgain) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    // An ad needs its load delay before it is ready, and the extra time is earned by watching one.
    RunReal(TestSettings().loadDelay + 0.1);
    ASSERT_TRUE(SDKManager::Inst->IsRewardADReady());
    control->TryEndGame(Recorder());
    DeathPanel* prompt = UIRoot::Inst->Get<DeathPanel>();
    ASSERT_NE(prompt, nullptr);
    prompt->AddTimeBtnCB();
    // The answer comes after the video, so the wait is its length plus a second to spare.
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, TestSettings().videoSeconds + 1.0));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(control->BossStage());
    EXPECT_EQ(LastEvent("adsuccess") != nullptr, true);

    // Answering true resumed the play without renewing the offer, so this time-out goes straight
    // to the boss.
    control->TryEndGame(Recorder());
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(control->BossStage());
}

TEST_F(ControlEndGameTest, ClosingTheOfferEntersTheBossStage) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    control->TryEndGame(Recorder());
    DeathPanel* prompt = UIRoot::Inst->Get<DeathPanel>();
    ASSERT_NE(prompt, nullptr);
    prompt->CloseBtnCB();
    Frames(1, kFrame);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(control->BossStage());
}

TEST_F(ControlEndGameTest, AfterTheBossStageBeganLaterTriggersChangeNothing) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    control->EnterBoss();
    ASSERT_TRUE(control->BossStage());
    control->TryEndGame(Recorder());
    control->AllClean();
    control->EnterBoss();
    EXPECT_TRUE(answers.empty()) << "a time-out during the boss stage is not answered";
    EXPECT_FALSE(control->HasFinish);
    EXPECT_EQ(UIRoot::Inst->Get<DeathPanel>(), nullptr);
    // An emptied map enters the boss stage after half a second, so any late effect of the AllClean
    // above would have come by now.
    Run(3);
    EXPECT_NE(BossHud(), nullptr);
    EXPECT_FALSE(control->IsEndGame);
}

TEST_F(ControlEndGameTest, EndGameRunsOnceAndRequestsTheResults) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    // Read before the end, because the end of the game raises the count; the last check expects
    // one more despite two EndGame calls.
    const int plays = DataContral::CurrentWorld()->PlayNum();
    control->EndGame(true);
    // The first result stands: this call must not turn the win into a loss, nor send the event or
    // count the play twice.
    control->EndGame(false);
    EXPECT_TRUE(control->IsEndGame);
    EXPECT_TRUE(control->Result());
    EXPECT_FALSE(PlayerMoveContral::Inst->joystick->visible()) << "steering stops";
    Run(2.9);
    EXPECT_FALSE((UIRoot::Inst->FindByTypeName("CompletePanel") != nullptr)) << "a win waits 3 s";
    Run(0.3);
    EXPECT_TRUE((UIRoot::Inst->FindByTypeName("CompletePanel") != nullptr)) << "the results screen opens";
    EXPECT_EQ(EventCount("levelend"), 1);
    const AnalyticsEvent* end = LastEvent("levelend");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(Param(*end, "number3"), "1");
    EXPECT_EQ(Param(*end, "result"), "true");
    EXPECT_EQ(DataContral::CurrentWorld()->PlayNum(), plays + 1);
}

TEST_F(ControlEndGameTest, StartSendsLevelStartWithTheLevelId) {
    StartPlay(2);
    const AnalyticsEvent* start = LastEvent("levelstart");
    ASSERT_NE(start, nullptr);
    // The level id is one more than the index passed to StartPlay, so index 2 is reported as 3.
    EXPECT_EQ(Param(*start, "number2"), "3");
    StartMainGame();
    EXPECT_EQ(EventCount("levelstart"), 1) << "a second press starts nothing";
}

TEST_F(ControlEndGameTest, AnEmptiedMapStopsTheTimerAndEntersTheBossHalfASecondLater) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    Run(2);
    GamePanel* hud = Hud();
    ASSERT_NE(hud, nullptr);
    // Taken just before AllClean and compared about 3.6 s later, when a timer still running would
    // have moved on.
    const float left = hud->GameTime;
    control->AllClean();
    // The samples at 0.4 s and 0.6 s bracket the half second between the emptied map and the boss
    // entry.
    Run(0.4);
    EXPECT_FALSE(control->BossStage());
    Run(0.2);
    EXPECT_TRUE(control->BossStage());
    // The argument true finds the text even if its object is inactive.
    eng::Text* banner = hud->FinishTra ? hud->FinishTra->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), "全部清空!!!");
    Run(3);
    EXPECT_FLOAT_EQ(hud->GameTime, left) << "the timer stopped at once";
}

TEST_F(ControlEndGameTest, TheSlimeEntersTheArenaAtMostAtSize200) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    control->Map->gameObject()->SetActive(false);  // grown this big it would swallow the map first
    Slime()->SetSize(250.0f, false);
    Run(1);
    // Makes sure the slime really was above the limit, so the 200 measured later comes from the
    // boss entry and not from growth that stopped short.
    ASSERT_NEAR(Slime()->Scale(), 250.0f, 1e-3f);
    control->EnterBoss();
    Run(3);
    EXPECT_NEAR(Slime()->Scale(), 200.0f, 1e-3f);
    EXPECT_NEAR(Slime()->Pos().x, 0.0f, 1e-3f) << "moved to the arena spot";
    EXPECT_NEAR(Slime()->Pos().z, 0.0f, 1e-3f);
    EXPECT_FALSE(control->Map->gameObject()->activeSelf()) << "the map gave way to the arena";
    EXPECT_TRUE(control->BossMap->gameObject()->activeSelf());
}

// The arena's far clip is 1000, unless the camera of a big slime sits so far back that the boss
// would lie beyond it.
TEST_F(ControlEndGameTest, TheBossArenaCameraSeesTheBossAtEverySize) {
    struct Case {
        float size;
        // Set for the small slime, whose camera must keep the plain 1000. For sizes 100 and 200
        // the test asks no exact value, just that the boss lies nearer than the far plane.
        bool exactly1000;
    };
    for (const Case& c : {Case{1.0f, true}, Case{100.0f, false}, Case{200.0f, false}}) {
        SCOPED_TRACE(c.size);
        MainGameControl* control = StartPlay(0);
        ASSERT_NE(control, nullptr);
        control->Map->gameObject()->SetActive(false);
        Slime()->SetSize(c.size, false);
        Run(1);
        control->EnterBoss();
        ASSERT_TRUE(RunUntilDone([&] { return control->Boss->IsMoving(); }, 3));
        Run(0.5);  // the camera has backed off to its distance
        const eng::Camera* cam = CameraControl::Inst->Cam.get();
        const float toBoss = glm::distance(cam->transform()->position(), control->Boss->transform()->position());
        EXPECT_LT(toBoss, cam->farClipPlane) << "the boss lies inside the view";
        if (c.exactly1000) {
            EXPECT_FLOAT_EQ(cam->farClipPlane, 1000.0f);
        }
    }
}

TEST_F(ControlEndGameTest, SetTimeScalesTheGameAndIsKeptForAfterAVideo) {
    BaseGameControl::SetTime(0.5f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(DataContral::TimeScale, 0.5f);
    // Also puts the shared time scale back to normal speed.
    BaseGameControl::SetTime(1.0f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace

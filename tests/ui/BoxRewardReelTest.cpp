/*
 * Plays the reward reel over a running game, from its spin to the payout. The random seed set
 * before opening decides the first item and, at a fixed frame time, the stop, so a test can name
 * the reward it expects. Once stopped, the reel offers a plain take through CloseBtnCB and a
 * doubled one through GetBtnCB, which waits for a video's answer. While a reel is open the game's
 * timer and steering are held, and coins reach the balance some time after the take, so tests run
 * on before comparing totals.
 */
#include "game/PlaySceneFixture.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/WorldModel.h"
#include "ui/ADButton.h"
#include "ui/screens/BoxReward2Panel.h"

#include <cstdint>
#include <string>

namespace {

// The reward reel opened over a running main-mode game on the test map. With the fixture's frame
// time the reel stops 26 indices after its first item, so a seed picks the reward.
class BoxRewardReelTest : public PlaySceneTest {
public:
    // Rewards repeat every seven indices: 30 % 7 = 2 is the third reward, 400 coins, and 32 % 7 =
    // 4 is the fifth, 8 seconds. Both stops hold only for frames of kFrame.
    static constexpr std::uint64_t kSeed400Coins = 2;  // stops on index 30
    static constexpr std::uint64_t kSeed8Seconds = 10;  // stops on index 32

    void SetUp() override {
        PlaySceneTest::SetUp();
        control = StartPlay(0);
        ASSERT_NE(control, nullptr);
        hud = Hud();
        ASSERT_NE(hud, nullptr);
    }
    BoxReward2Panel* Open(std::uint64_t seed) {
        // The seed must be set before the panel is added, because the reel draws its first item as
        // it opens.
        engine->random().Seed(seed);
        BoxReward2Panel* reel = UIRoot::Inst->Add<BoxReward2Panel>();
        EXPECT_NE(reel, nullptr);
        return reel;
    }
    // Frames of dt until the reel stopped (at most 8 s); the seconds it took.
    double RunToStop(const BoxReward2Panel* reel, double dt = kFrame) {
        double t = 0;
        // The limit of 8 s lets a reel that does not stop fail the caller's check on IsFinish,
        // where an open loop would hang.
        for (; !reel->IsFinish && t < 8.0; t += dt) Frames(1, dt);
        return t;
    }
    BoxReward2Panel* OpenStopped(std::uint64_t seed) {
        BoxReward2Panel* reel = Open(seed);
        RunToStop(reel);
        EXPECT_TRUE(reel->IsFinish);
        return reel;
    }
    static BoxReward2Panel* Reel() { return UIRoot::Inst->Get<BoxReward2Panel>(); }
    // Finds an item by its object name, which holds its current index. The few items are renamed
    // as the strip wraps, so an index that has moved off the strip gives null.
    static eng::RectTransform* Item(const BoxReward2Panel* reel, int index) {
        for (const auto& item : reel->Children) {
            if (item && item->gameObject()->name() == std::to_string(index)) return item.get();
        }
        return nullptr;
    }
    static std::string ValueText(const eng::RectTransform* item) {
        const auto* text = item ? eng::WidgetLookup::Find<eng::Text>(*item, "Value") : nullptr;
        // The placeholder equals no reward's text, so a missing item or label shows up as a failed
        // comparison.
        return text ? text->text() : "<no value>";
    }
    // The highlight is the item's first child; an item without children counts as not highlighted.
    static bool Highlighted(const eng::RectTransform* item) {
        return item && item->childCount() > 0 && item->GetChild(0)->gameObject()->activeInHierarchy();
    }
    static bool Shown(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool ChoicesShown(const BoxReward2Panel* reel) {
        return Shown(reel->CloseBtn.get()) && Shown(reel->GetBtn.get());
    }
    // Screen pixels from the viewport's middle to the item's centre.
    static float FromMiddle(const BoxReward2Panel* reel, const eng::RectTransform* item) {
        const auto* viewport = static_cast<const eng::RectTransform*>(reel->ViewportImg->transform());
        return eng::RectTransformUtility::ScreenCenter(*item).x - eng::RectTransformUtility::ScreenCenter(*viewport).x;
    }
    static float Coins() { return DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin); }
    static bool Steering() { return PlayerMoveContral::Inst->joystick->gameObject()->activeSelf(); }
    // Until the video (watched or not) has answered.
    void AwaitVideo(const BoxReward2Panel* reel) {
        // Leaves 2 s beyond the video's own length for the answer to arrive.
        RunUntil([reel] { return !reel->IsVideoPending(); }, TestSettings().videoSeconds + 2.0);
    }
    void ReadyVideo() { ASSERT_TRUE(RunUntil([] { return SDKManager::Inst->IsRewardADReady(); }, 3.0)); }

    MainGameControl* control = nullptr;
    GamePanel* hud = nullptr;
};

// The frame times run from 240 down to 10 frames a second. Long frames move the strip far in one
// step, and the stop must still land on the centre of an item.
TEST_F(BoxRewardReelTest, ItStopsWithAnItemCentredOnTheMiddleWhateverTheFrameTime) {
    for (const double dt : {1.0 / 240.0, 1.0 / 60.0, 1.0 / 24.0, 0.1}) {
        SCOPED_TRACE("frame " + std::to_string(dt));
        BoxReward2Panel* reel = Open(3);
        EXPECT_FALSE(ChoicesShown(reel)) << "no choice while it spins";
        const double took = RunToStop(reel, dt);
        ASSERT_TRUE(reel->IsFinish) << "it stops at any frame rate";
        // Stopping is allowed after 3 s; by then the next item is at most one pitch away at 125/s.
        EXPECT_GE(took, 3.0);
        // The bound is 3 s, plus the time to cross one item's width at 125 units a second, plus
        // two frames because time advances only in whole frames.
        EXPECT_LE(took, 3.0 + reel->Width / 125.0 + 2 * dt);

        const eng::RectTransform* stopped = Item(reel, reel->CurrentIndex);
        ASSERT_NE(stopped, nullptr) << "the index is an item's name";
        EXPECT_NEAR(FromMiddle(reel, stopped), 0.0f, 0.5f);
        // The stopped item must be highlighted and no other one.
        for (const auto& item : reel->Children) EXPECT_EQ(Highlighted(item.get()), item.get() == stopped);
        EXPECT_TRUE(ChoicesShown(reel));
        EXPECT_EQ(ValueText(stopped), reel->CurrentReward().ValueStr());

        const float x = reel->StripX();
        // Runs on after the stop to show that no movement is left over.
        Frames(30, dt);
        EXPECT_FLOAT_EQ(reel->StripX(), x) << "a stopped reel stays";
        UIRoot::Inst->Close<BoxReward2Panel>(true);
        Frames(1, dt);
    }
}

// An index maps to its reward by index % 7: 9 and 30 give 2 for 400 coins, 29 gives 1 for 200, and
// 28 gives 0 for 100. The labels have to follow this rule for each item on the strip, also after
// items have wrapped round with new indices.
TEST_F(BoxRewardReelTest, EveryItemShowsTheRewardOfItsIndexAcrossTheWrapsAndTheStoppedOnePays) {
    struct Case {
        std::uint64_t seed;
        bool stopEarly;  // stopping allowed from the start: a low index
        int index;
        const char* text;
        float coins;
    };
    // Index 9 and index 30 are both the third reward.
    for (const Case c : {Case{10, true, 9, "+400", 400.0f}, Case{kSeed400Coins, false, 30, "+400", 400.0f},
                         Case{1, false, 29, "+200", 200.0f}, Case{5, false, 28, "+100", 100.0f}}) {
        SCOPED_TRACE(c.index);
        BoxReward2Panel* reel = Open(c.seed);
        // Lifts the 3 s wait, so the reel can stop while the indices are still low.
        reel->IsStartSelect = c.stopEarly;
        const auto rewards = BoxReward2Panel::Rewards();
        // The labels are compared before each step, so an item that carries an old reward for even
        // one frame after a wrap is caught.
        for (int frame = 0; !reel->IsFinish && frame < 500; ++frame) {
            for (const auto& item : reel->Children) {
                const int index = std::stoi(item->gameObject()->name());
                ASSERT_EQ(ValueText(item.get()), rewards[static_cast<std::size_t>(index % 7)].ValueStr()) << index;
            }
            Frames(1, kFrame);
        }
        ASSERT_EQ(reel->CurrentIndex, c.index) << "the seed's stop";
        EXPECT_EQ(ValueText(Item(reel, c.index)), c.text);

        const float before = Coins();
        Frames(10, kFrame);
        reel->CloseBtnCB();
        EXPECT_EQ(Reel(), nullptr);
        // The take closes the reel at once but the coins arrive later. The first rise is awaited,
        // and one more second lets the rest land before the exact total is compared.
        EXPECT_TRUE(RunUntilDone([&] { return Coins() > before; }, 5.0)) << "the coins land";
        Run(1.0);
        EXPECT_FLOAT_EQ(Coins(), before + c.coins);
    }
}

TEST_F(BoxRewardReelTest, TheTimerAndSteeringHoldWhileItIsOpenAndGoOnAfter) {
    ASSERT_TRUE(Steering());
    // Starting right after a tick leaves nearly a full second until the next one, so none falls
    // between reading the clock and opening the reel.
    RunUntilDone([this, t = hud->GameTime] { return hud->GameTime != t; }, 1.5);  // just ticked
    const float before = hud->GameTime;
    BoxReward2Panel* reel = OpenStopped(kSeed400Coins);
    Run(2.0);
    EXPECT_TRUE(hud->IsPause);
    EXPECT_FLOAT_EQ(hud->GameTime, before);
    EXPECT_FALSE(Steering());

    reel->CloseBtnCB();
    EXPECT_FALSE(hud->IsPause);
    EXPECT_TRUE(Steering());
    // Long enough for one tick and too short for two, hence the range from one second below the
    // old value up to just under it.
    Run(1.1);
    EXPECT_LT(hud->GameTime, before) << "counting again";
    EXPECT_GE(hud->GameTime, before - 1.0f);
}

TEST_F(BoxRewardReelTest, ThePlainTakePaysOnceAndTheWatchedVideoPaysTwiceWithOneLevel) {
    ReadyVideo();
    const int level = Slime()->SizeLV;
    BoxReward2Panel* reel = OpenStopped(kSeed8Seconds);
    ASSERT_EQ(reel->CurrentIndex % 7, 4) << "the 8 s reward";
    const float before = hud->GameTime;
    reel->CloseBtnCB();
    // No frame runs between the two calls, so the second reaches the reel that has just been taken
    // and must not pay again.
    reel->CloseBtnCB();
    EXPECT_EQ(Reel(), nullptr);
    EXPECT_FLOAT_EQ(hud->GameTime, before + 8.0f) << "paid once";
    EXPECT_EQ(Slime()->SizeLV, level);

    reel = OpenStopped(kSeed8Seconds);
    const float before2 = hud->GameTime;
    // From here the video decides: a watched one pays 8 x 2 = 16 seconds and raises the slime by
    // one level, then closes the reel without another call.
    reel->GetBtnCB();
    ASSERT_TRUE(reel->IsVideoPending());
    reel->CloseBtnCB();
    EXPECT_EQ(Reel(), reel) << "no plain take while the video is out";
    ASSERT_TRUE(RunUntil([] { return Reel() == nullptr; }, TestSettings().videoSeconds + 2.0));
    // The timer may have ticked once in the frame it was let go.
    EXPECT_GE(hud->GameTime, before2 + 15.0f);
    EXPECT_LE(hud->GameTime, before2 + 16.0f);
    EXPECT_EQ(Slime()->SizeLV, level + 1);
    EXPECT_NE(hud->LVTmp->text().find(std::to_string(level + 1)), std::string::npos) << "the HUD shows the level";
    // A further second shows that the level is not granted twice.
    Run(1.0);
    EXPECT_EQ(Slime()->SizeLV, level + 1);
}

// Two ways to get nothing from the video: it is skipped, which leaves the reel open for the plain
// take, or it is watched to the end after the reel has been closed.
TEST_F(BoxRewardReelTest, AVideoNotWatchedOrAnsweredAfterTheReelWentPaysNothing) {
    for (const bool closedMeanwhile : {false, true}) {
        SCOPED_TRACE(closedMeanwhile ? "closed meanwhile" : "skipped");
        ReadyVideo();
        // In the closed case the video would pay, so only the missing reel can be the reason that
        // nothing is added.
        eng::AdSystem::Get().SetMode(closedMeanwhile ? eng::AdMode::Ready : eng::AdMode::Skip);
        const int level = Slime()->SizeLV;
        BoxReward2Panel* reel = OpenStopped(kSeed8Seconds);
        const float before = hud->GameTime;
        reel->GetBtnCB();
        ASSERT_TRUE(reel->IsVideoPending());
        if (closedMeanwhile) {
            UIRoot::Inst->Close<BoxReward2Panel>(true);
            // Waits past the end of the video, so the answer does arrive while there is no reel to
            // take it.
            RunReal(TestSettings().videoSeconds + 1.0);
            EXPECT_EQ(Slime()->SizeLV, level);
            // The timer runs again once the reel is closed, so the clock may have dropped but must
            // not have risen.
            EXPECT_LE(hud->GameTime, before) << "nothing added";
            continue;
        }
        AwaitVideo(reel);
        ASSERT_EQ(Reel(), reel) << "a skipped video leaves the reel open";
        EXPECT_TRUE(ChoicesShown(reel));
        // Exact equality works here because the open reel still holds the timer.
        EXPECT_FLOAT_EQ(hud->GameTime, before);
        EXPECT_TRUE(hud->IsPause);
        reel->CloseBtnCB();
        EXPECT_FLOAT_EQ(hud->GameTime, before + 8.0f) << "the plain take still pays";
        EXPECT_EQ(Slime()->SizeLV, level);
        // Restored before the next round, which begins by waiting for a loaded video.
        eng::AdSystem::Get().SetMode(eng::AdMode::Ready);
    }
}

// Entering the boss stage takes the reel away. A stopped reel has a settled reward and pays it
// once without doubling; a spinning one has none yet and pays nothing.
TEST_F(BoxRewardReelTest, TheBossStageClosesTheReelAndAStoppedOnePaysItsPlainTakeOnce) {
    struct Case {
        bool stopped;
        float coins;
    };
    for (const Case c : {Case{false, 0.0f}, Case{true, 400.0f}}) {
        SCOPED_TRACE(c.stopped ? "stopped" : "spinning");
        control = StartPlay(0);
        ASSERT_NE(control, nullptr);
        // Both cases use the same seed, so the difference in coins comes only from whether the
        // reel had stopped.
        BoxReward2Panel* reel = Open(kSeed400Coins);
        if (c.stopped) RunToStop(reel);
        Frames(1, kFrame);
        ASSERT_NE(Reel(), nullptr);
        const float before = Coins();
        control->EnterBoss();
        Frames(2, kFrame);
        EXPECT_EQ(Reel(), nullptr);
        // Gives coins on their way the time to land, and in the spinning case shows that none come
        // late.
        Run(4.0);
        EXPECT_FLOAT_EQ(Coins(), before + c.coins);
    }
}

// A second slot box eaten while the reel is open gets its own reel once the first is taken; the
// game stays held in between. A boss stage drops the one still waiting.
TEST_F(BoxRewardReelTest, ASecondBoxEatenMeanwhileOpensItsReelAfterTheFirst) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss stage meanwhile" : "plain takes");
        control = StartPlay(0);
        ASSERT_NE(control, nullptr);
        hud = Hud();
        // Fixes the first reel's reward only. The second reel draws from the same sequence later
        // on, so its reward is read when it has stopped.
        engine->random().Seed(kSeed400Coins);
        BoxReward2Panel* first = static_cast<BoxReward2Panel*>(UIRoot::Inst->Add("BoxReward2Panel"));
        ASSERT_NE(first, nullptr);
        Frames(30, kFrame);
        // Adding the panel while it is open returns the same reel and also puts one more in the
        // queue, to be opened after this one is taken.
        EXPECT_EQ(UIRoot::Inst->Add("BoxReward2Panel"), first) << "the open reel is re-shown";
        first->CloseBtnCB();
        EXPECT_EQ(Reel(), first) << "a tap while it spins takes nothing";
        RunToStop(first);
        const float before = Coins();
        if (boss) {
            control->EnterBoss();
            Frames(2, kFrame);
            EXPECT_EQ(Reel(), nullptr) << "no reel over the boss stage";
            Run(4.0);
            // Exactly 400 also means that the reel still waiting paid nothing.
            EXPECT_FLOAT_EQ(Coins(), before + 400.0f) << "the stopped one pays its plain take";
            continue;
        }
        // The take opens the waiting reel within the same call, so the second one is there before
        // another frame runs.
        first->CloseBtnCB();
        BoxReward2Panel* second = Reel();
        ASSERT_NE(second, nullptr) << "the second box's reel";
        EXPECT_NE(second, first);
        EXPECT_FALSE(second->IsFinish);
        // Two frames let the first reel's closing run its course; it must not release the timer or
        // the steering that the second one holds.
        Frames(2, kFrame);
        EXPECT_TRUE(hud->IsPause);
        EXPECT_FALSE(Steering());
        RunToStop(second);
        // Only a coin reward changes the balance, so any other kind counts as 0. It is read before
        // the take, which closes the reel.
        const float reward = second->CurrentReward().RewardType == BoxRewardType::Coin ? second->CurrentReward().Value : 0.0f;
        second->CloseBtnCB();
        EXPECT_EQ(Reel(), nullptr) << "two boxes, two reels";
        EXPECT_FALSE(hud->IsPause);
        EXPECT_TRUE(Steering());
        Run(4.0);
        EXPECT_FLOAT_EQ(Coins(), before + 400.0f + reward);
    }
}

}  // namespace

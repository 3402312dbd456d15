/*
 * Checks the timing of LongPressButton: a long hold clicks repeatedly at shrinking intervals, a
 * tap or short hold clicks on release, and a disabled button reports the tap through
 * OnUnableClickEvt instead. The fixture records the game time of each click, and the tests compare
 * those times with the moment the press began.
 */
#include "WidgetFixture.h"

#include "ui/LongPressButton.h"

#include <vector>

namespace {

class WidgetLongPressTest : public WidgetTest {
public:
    void SetUp() override {
        WidgetTest::SetUp();
        eng::GameObject* go = Spawn("LevelUp", R"({"rect": {"anchor": "center", "size": [300, 120]}, "image": {}})",
                                    [](eng::GameObject& root) { root.AddComponent<LongPressButton>(); });
        button = go->GetComponent<LongPressButton>();
        button->onClick.AddListener([this] { clicks.push_back(engine->time().time); });
        button->OnUnableClickEvt.AddListener([this] { ++unable; });
        Frames(1);
    }
    // Holds the press for seconds of frames, then releases away from the button (no click).
    void Hold(double seconds) {
        // The press time is read after Down, and moving off before Up keeps the release from
        // adding a click, so the recorded clicks come from the hold alone.
        Down(Center(button));
        pressedAt = engine->time().time;
        const double until = pressedAt + seconds;
        while (engine->time().time < until) Frames(1);
        MoveTo({5.0f, 5.0f});
        Up({5.0f, 5.0f});
    }

    static constexpr double kFrame = 1.0 / 120.0;
    LongPressButton* button = nullptr;
    std::vector<double> clicks;
    double pressedAt = 0.0;
    int unable = 0;
};

TEST_F(WidgetLongPressTest, AHoldRepeatsFromTwoPointOneFiveSecondsEverFaster) {
    EXPECT_EQ(button->Obj.get(), button->gameObject());
    Hold(3.5);
    // Twelve clicks give the eleven gaps checked below. The intervals add up to 0.63 s, so the
    // last click is due near 2.8 s and fits into the hold even with each gap rounded up by a
    // frame.
    ASSERT_GE(clicks.size(), 12u);
    EXPECT_GE(clicks[0] - pressedAt, 2.15 - 1e-6);
    // Allows three frames of delay, 0.025 s, for the press to be noticed and the time to be
    // passed.
    EXPECT_LE(clicks[0] - pressedAt, 2.15 + 3 * kFrame);
    // Each wait is the interval, rounded up to whole frames.
    const std::vector<double> intervals{0.13, 0.11, 0.09, 0.07, 0.05, 0.03, 0.03, 0.03, 0.03, 0.03, 0.03};
    // The first wait is 0.15 s; each click takes 0.02 s off the next one until 0.03 s is reached,
    // where it stays.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const double gap = clicks[i + 1] - clicks[i];
        EXPECT_GE(gap, intervals[i] - 1e-6) << "repeat " << i + 1;
        EXPECT_LE(gap, intervals[i] + kFrame + 1e-6) << "repeat " << i + 1;
    }
    EXPECT_EQ(unable, 0);

    // The reset is seen one frame after the release.
    Frames(1);
    EXPECT_FLOAT_EQ(button->LongPressTimeValue, 0.0f) << "a release starts over";
    EXPECT_FLOAT_EQ(button->TrigerEvtTime, 0.15f);
    EXPECT_FLOAT_EQ(button->TrigerEvtTimeValue, 0.0f);
}

TEST_F(WidgetLongPressTest, ATapClicksOnceAndAShortHoldOnlyOnRelease) {
    Tap(Center(button));
    EXPECT_EQ(clicks.size(), 1u);
    Down(Center(button));
    for (int i = 0; i < 200; ++i) Frames(1);  // 1.7 s: not yet a long press
    // Still the one click from the tap, so the press itself adds none.
    EXPECT_EQ(clicks.size(), 1u);
    Up(Center(button));
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(unable, 0);
}

TEST_F(WidgetLongPressTest, AnOffButtonTellsItWasTappedAndNeverRepeats) {
    button->set_interactable(false);
    Tap(Center(button));
    EXPECT_EQ(unable, 1);
    EXPECT_TRUE(clicks.empty());

    Down(Center(button));
    for (int i = 0; i < 360; ++i) Frames(1);  // 3 s
    EXPECT_GT(button->LongPressTimeValue, button->LongPressTime) << "the hold counts";
    // Three seconds is past the first repeat at 2.15 s, so an enabled button would have clicked
    // and shortened this by now.
    EXPECT_FLOAT_EQ(button->TrigerEvtTime, 0.15f) << "the interval shrinks only with a click";
    EXPECT_TRUE(clicks.empty());
    MoveTo({5.0f, 5.0f});
    Up({5.0f, 5.0f});
    EXPECT_EQ(unable, 1) << "released away from it: no click at all";
}

}  // namespace

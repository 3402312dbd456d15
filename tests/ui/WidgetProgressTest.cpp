/*
 * Checks how a ProgressUI moves its two sliders, its full picture and its texts. Bar spawns the
 * widget from JSON through the fixture and returns the component; the tests then call its refresh
 * methods, step time with Frames and read the parts through their public fields. Time matters
 * because the trailing slider is expected to need it when fullness is not shown, and to jump at
 * once when it is.
 */
#include "WidgetFixture.h"

#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/ProgressUI.h"

namespace {

// The two sliders share one name and differ only in depth, so a search by name has to tell the
// outer from the inner one.
constexpr const char* kBar = R"({"rect": {"size": [600, 40]}, "children": [
    {"name": "ProgressValue", "slider": {"interactable": false}, "children": [
        {"name": "ProgressValue", "slider": {"interactable": false}}]},
    {"name": "ProgressFull", "image": {}},
    {"name": "ProgressScale", "text": {}},
    {"name": "ProgressLv", "text": {}}]})";

class WidgetProgressTest : public WidgetTest {
public:
    ProgressUI* Bar(bool isShowFull, const char* json = kBar) {
        eng::GameObject* go = Spawn("Bar", json, [isShowFull](eng::GameObject& root) { root.AddComponent<ProgressUI>(isShowFull); });
        return go->GetComponent<ProgressUI>();
    }
    static float Value(const eng::Ref<eng::Slider>& s) { return s->value(); }
    static bool FullShown(const ProgressUI* bar) { return bar->ProgressFullImg->gameObject()->activeSelf(); }
};

TEST_F(WidgetProgressTest, TheTrailingBarFollowsLinearlyAndARefreshMidWayRetargetsIt) {
    ProgressUI* bar = Bar(false);
    bar->RefreshValue(0.6f);  // before the first frame: the refresh finds the parts itself
    // ASSERT ends the test here on failure, since the lines below read through both slider
    // references.
    ASSERT_TRUE(bar->IsInit && bar->ProgressValueSld && bar->SlowProgressValueSld);
    EXPECT_NE(bar->ProgressValueSld.get(), bar->SlowProgressValueSld.get());
    EXPECT_FLOAT_EQ(Value(bar->ProgressValueSld), 0.6f);
    EXPECT_FLOAT_EQ(Value(bar->SlowProgressValueSld), 0.0f) << "the trailing bar moves over time";
    EXPECT_FALSE(FullShown(bar));

    Frames(9);  // 0.075 s, half the way
    // Nine frames of 1/120 s are half of a 0.15 s move, so the way from 0 to 0.6 stands near 0.3.
    // One frame is worth about 0.033, which the tolerance covers.
    EXPECT_NEAR(Value(bar->SlowProgressValueSld), 0.3f, 0.05f);
    bar->RefreshValue(0.2f);
    EXPECT_FLOAT_EQ(Value(bar->ProgressValueSld), 0.2f);
    EXPECT_EQ(eng::Tweens::CountOf(bar->SlowProgressValueSld.get()), 1u) << "refreshes do not pile up animations";
    Frames(30);
    EXPECT_FLOAT_EQ(Value(bar->SlowProgressValueSld), 0.2f) << "the first animation was stopped";
    EXPECT_FALSE(FullShown(bar));
}

TEST_F(WidgetProgressTest, WithShowFullTheFullPictureShowsExactlyAtOneAndTheTrailIsFull) {
    ProgressUI* bar = Bar(true);
    Frames(1);
    EXPECT_TRUE(FullShown(bar)) << "shown on creation when the bar shows fullness";
    struct Case {
        float value;
        bool full;
    };
    // 1 comes first and again last, so the picture has to go away and come back; 0.99 shows that
    // nearly full does not count as full.
    for (const Case c : {Case{1.0f, true}, Case{0.99f, false}, Case{0.0f, false}, Case{1.0f, true}}) {
        bar->RefreshValue(c.value);
        EXPECT_EQ(FullShown(bar), c.full) << c.value;
        EXPECT_FLOAT_EQ(Value(bar->ProgressValueSld), c.value);
        EXPECT_FLOAT_EQ(Value(bar->SlowProgressValueSld), 1.0f) << "at once, no animation";
    }
    Frames(30);
    EXPECT_FLOAT_EQ(Value(bar->SlowProgressValueSld), 1.0f);
}

TEST_F(WidgetProgressTest, CurrentOverMaxShowsTheRatioAndTheCompactScaleText) {
    ProgressUI* bar = Bar(false);
    bar->RefreshValue(1500.0f, 3000.0f);
    EXPECT_FLOAT_EQ(Value(bar->ProgressValueSld), 0.5f);
    EXPECT_EQ(bar->ProgressScaleTmp->text(), "1.5K/3K");
    bar->SetInfo("Boss");
    EXPECT_EQ(bar->ProgressScaleTmp->text(), "Boss");
}

TEST_F(WidgetProgressTest, ABarWithoutItsOptionalPartsStillMovesAndLogsOnlyMissingBars) {
    ProgressUI* bare = Bar(false, R"({"children": [{"name": "ProgressValue", "slider": {}, "children": [
        {"name": "ProgressValue", "slider": {}}]}]})");
    bare->RefreshValue(3.0f, 4.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Value(bare->SlowProgressValueSld), 0.75f);
    // Checked before the broken bar is made, because the message expected from that one contains
    // the same prefix.
    EXPECT_FALSE(LogContains("Progress")) << "scale, level and full picture are optional";

    ProgressUI* broken = Bar(false, R"({"children": [{"name": "Other", "slider": {}}]})");
    broken->RefreshValue(0.5f);
    EXPECT_TRUE(LogContains("ProgressValue"));
}

}  // namespace

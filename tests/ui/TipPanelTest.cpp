/*
 * Checks the life of the short notice popup: it rises and fades in, rests, then closes itself and
 * runs its callback. The fixture's Show counts callbacks, so each test can tell a timed close from
 * one by tap. Time runs from the latest Show call, which matters when a notice is replaced.
 */
#include "GameScreensFixture.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/screens/TipPanel.h"

namespace {

class TipPanelTest : public GameScreensTest {
public:
    // The callback writes to the fixture, and a second call while a notice is open reuses that
    // panel with the new text and callback.
    TipPanel* Show(const std::string& text) {
        TipPanel* tip = ui->Add<TipPanel>();
        EXPECT_NE(tip, nullptr);
        if (tip) tip->Show(text, [this] { ++called; });
        return tip;
    }
    int called = 0;
};

TEST_F(TipPanelTest, ItRisesFadesInStaysAndClosesWithItsCallback) {
    TipPanel* tip = Show("通过第二个节点后开启");
    EXPECT_EQ(tip->InfoTmp->text(), "通过第二个节点后开启");
    Frames(1);
    EXPECT_NEAR(tip->TipImg->transform()->localPosition().y, TipPanel::kStartY, 10.0f);
    EXPECT_LT(tip->TipImg->color().a, 0.05f);
    EXPECT_LT(tip->InfoTmp->color().a, 0.05f);

    // At 0.4 s the image is between its start and its resting height of 0; by 0.85 s it has
    // arrived and is fully opaque.
    Run(0.4);
    const float y = tip->TipImg->transform()->localPosition().y;
    EXPECT_GT(y, TipPanel::kStartY + 10.0f);
    EXPECT_LT(y, -10.0f);
    Run(0.45);
    EXPECT_FLOAT_EQ(tip->TipImg->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(tip->TipImg->color().a, 1.0f);
    EXPECT_FLOAT_EQ(tip->InfoTmp->color().a, 1.0f);

    Run(0.9);  // 1.75 s since Show
    EXPECT_EQ(ui->Get<TipPanel>(), tip);
    EXPECT_EQ(called, 0);
    // Now 1.85 s have passed, so the notice closes between 1.75 and 1.85 s. The 2 s wait that
    // follows proves the callback does not run twice.
    Run(0.1);
    EXPECT_EQ(ui->Get<TipPanel>(), nullptr);
    EXPECT_EQ(called, 1);
    Run(2.0);
    EXPECT_EQ(called, 1);
}

TEST_F(TipPanelTest, ATapClosesItAtOnceAndSkipsTheCallbackEvenInTheLastFrame) {
    // 0.3 s falls within the rise; 1.79 s is just before the notice would close by itself, where
    // the tap and the timer could both act.
    for (const double before : {0.3, 1.79}) {
        SCOPED_TRACE(before);
        called = 0;
        ASSERT_NE(Show("数据重置成功！请重启游戏！"), nullptr);
        Run(before);
        Tap({100.0f, 2200.0f});  // anywhere
        EXPECT_EQ(ui->Get<TipPanel>(), nullptr);
        Run(2.0);
        EXPECT_EQ(called, 0);
    }
}

TEST_F(TipPanelTest, ANewNoticeReplacesTheOneShowingAndRestartsItsTime) {
    int first = 0;
    TipPanel* tip = ui->Add<TipPanel>();
    tip->Show("一", [&first] { ++first; });
    Run(1.0);
    EXPECT_EQ(Show("二"), tip);
    EXPECT_EQ(tip->InfoTmp->text(), "二");
    Run(1.0);
    EXPECT_EQ(ui->Get<TipPanel>(), tip) << "the time starts again";
    // That is 1.85 s after the second Show but 2.85 s after the first. The replaced notice's
    // callback is dropped, not run late.
    Run(0.85);
    EXPECT_EQ(ui->Get<TipPanel>(), nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(first, 0);
}

}  // namespace

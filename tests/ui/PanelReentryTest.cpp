/*
 * Tests what happens when panels open or close one another from inside their own Init and Close,
 * or go together with the UI root. Small panels defined here cause these cases, and the tests
 * count closes, shows and returns to the main panel. The rule behind them is that a panel closes
 * exactly once and one closing action makes one return, however deeply the calls are nested. Log
 * lines stand in for counters where the panel itself is gone by the time of the check.
 */
#include "PanelStandIns.h"
#include "UiFixture.h"

#include "engine/Log.h"

#include <algorithm>
#include <string_view>

using namespace panel_test;

namespace {

// Listens on the bus from its Init until its Close, as every screen does.
class Listening : public Counted<BasePanel> {
public:
    static constexpr std::string_view kTypeName{"TestListening"};
    std::string_view TypeName() const override { return kTypeName; }
    void Init() override {
        Counted<BasePanel>::Init();
        // The callback logs instead of touching the panel, so its calls can be counted after the
        // panel has been deleted.
        EvtDispatcher::AddListener(Events::OnNewPanelAdd, EvtListener(this, 1, [](EvtArgs) { eng::Log::Info("listening panel heard"); }));
    }
    void Close() override {
        // The listener to remove is found by its owner and number, so an empty callback is enough.
        // Without this step the bus would keep calling a deleted panel.
        EvtDispatcher::RemoveListener(Events::OnNewPanelAdd, EvtListener(this, 1, {}));
        eng::Log::Info("listening panel closed");
        Counted<BasePanel>::Close();
    }
};

// Finds in its Init that it has nothing to show and closes again.
class SelfClosing : public Counted<BasePanel> {
public:
    static constexpr std::string_view kTypeName{"TestSelfClosing"};
    std::string_view TypeName() const override { return kTypeName; }
    void Init() override {
        Counted<BasePanel>::Init();
        // This runs while UIRoot is still inside Add for the same panel, so Add has to notice
        // afterwards that the panel is closed and must not show it.
        UIRoot::Inst->Close<SelfClosing>(true);
    }
};

// Takes the panel below it along when it closes.
class ClosesA : public Counted<BasePanel> {
public:
    static constexpr std::string_view kTypeName{"TestClosesA"};
    std::string_view TypeName() const override { return kTypeName; }
    void Close() override {
        // This starts a second close while UIRoot is still busy with the first, before this panel
        // has finished its own.
        UIRoot::Inst->Close<PanelA>(true);
        Counted<BasePanel>::Close();
    }
};

class PanelReentryTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        RegisterPanel<FakeMain>();
        RegisterPanel<PanelA>();
        RegisterPanel<Listening>();
        RegisterPanel<SelfClosing>();
        RegisterPanel<ClosesA>();
        // Counts the returns to the main panel, which the tests compare with the number of closing
        // actions.
        EvtDispatcher::AddListener(Events::OnBackMainPanel, EvtListener(this, 1, [this](EvtArgs) { ++backs; }));
    }
    int Logged(std::string_view line) const { return static_cast<int>(std::count(logged.begin(), logged.end(), line)); }
    int backs = 0;
};

TEST_F(PanelReentryTest, PanelsGoingWithTheRootStillClose) {
    ui->Add<FakeMain>();
    Listening* panel = ui->Add<Listening>();
    ASSERT_NE(panel, nullptr);
    // The root's object is destroyed directly and no panel is closed through UIRoot, yet the
    // panels under it still have to run their Close to leave the bus.
    eng::GameObject::Destroy(ui->gameObject());
    Frames(1);
    EXPECT_EQ(UIRoot::Inst, nullptr);
    EXPECT_EQ(Logged("listening panel closed"), 1);
    // The panel may have heard events while it was open, so the count is noted first and must not
    // grow with the next trigger.
    const int heard = Logged("listening panel heard");
    EvtDispatcher::Trigger(Events::OnNewPanelAdd);  // would reach the deleted panel
    EXPECT_EQ(Logged("listening panel heard"), heard);
}

TEST_F(PanelReentryTest, APanelClosedByUIRootClosesOnlyOnce) {
    ui->Add<Listening>();
    ui->Close<Listening>(true);
    Frames(1);  // the object goes now, without a second close
    EXPECT_EQ(Logged("listening panel closed"), 1);
}

TEST_F(PanelReentryTest, APanelThatClosesItselfInItsInitIsNotShown) {
    ui->Add<FakeMain>();
    SelfClosing* panel = ui->Add<SelfClosing>();
    // Add still returns the panel although it has closed itself. Its counters are read before the
    // next frame, while the object still exists.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shows, 0);
    EXPECT_EQ(panel->closes, 1);
    EXPECT_EQ(ui->Get<SelfClosing>(), nullptr);
    EXPECT_EQ(backs, 1);
    Frames(1);
    // Only the main panel is left in the list.
    EXPECT_EQ(ui->m_currentUI.size(), 1u);
}

TEST_F(PanelReentryTest, AClosePullingAnotherAlongIsOneReturn) {
    ui->Add<FakeMain>();
    ui->Add<PanelA>();
    ui->Add<ClosesA>();
    int ran = 0;
    // Two callbacks are queued so that the number run shows how many returns took place.
    ui->AddBackEvts([&ran] { ++ran; });
    ui->AddBackEvts([&ran] { ++ran; });
    ui->Close<ClosesA>(true);
    // PanelA and ClosesA have both left the list, though only one was asked to close.
    EXPECT_EQ(ui->m_currentUI.size(), 1u);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(Logged("Back!"), 1);
    Frames(2);
    // One return runs one queued callback. A return counted for each closed panel would have run
    // both, and the second frame gives a late one time to show.
    EXPECT_EQ(ran, 1);
}

}  // namespace

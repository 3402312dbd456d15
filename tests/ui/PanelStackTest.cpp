#include "PanelStandIns.h"
#include "UiFixture.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/LayerMask.h"
#include "model/SaveStore.h"
#include "ui/UIGraphicRaycaster.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace panel_test;

namespace {

// Counts the writes the data hub makes.
class CountingStore : public SaveStore {
public:
    int writes = 0;
    bool Has(std::string_view) override { return false; }
    std::optional<std::string> Get(std::string_view) override { return std::nullopt; }
    bool Set(std::span<const Entry>, std::string*) override {
        ++writes;
        return true;
    }
    std::string SetAside(std::string_view, std::string_view, std::string*) override { return {}; }
};

class PanelStackTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        RegisterPanel<FakeMain>();
        RegisterPanel<FakeTutorial>();
        RegisterPanel<FakeLoad>();
        RegisterPanel<FakeConsent>();
        RegisterPanel<PanelA>();
        RegisterPanel<PanelB>();
        RegisterPanel<PanelC>();
        RegisterPanel<Bottom>();
        EvtDispatcher::AddListener(Events::OnNewPanelAdd, EvtListener(this, 1, [this](EvtArgs) { ++panelsAdded; }));
        EvtDispatcher::AddListener(Events::OnBackMainPanel, EvtListener(this, 2, [this](EvtArgs) { ++backs; }));
    }
    static int OrderOf(const BasePanel* p) { return p->gameObject()->GetComponent<eng::Canvas>()->sortingOrder(); }
    int LogCount(const std::string& line) const {
        return static_cast<int>(std::count(logged.begin(), logged.end(), line));
    }

    int panelsAdded = 0;
    int backs = 0;
};

// Orders go up in steps of three from 3, so each of these panels has two free orders above its
// own. Another Add of an open type returns the same object and takes no new order.
TEST_F(PanelStackTest, PanelsGetRisingOrdersAndAReopenOnlyShowsTheOpenOne) {
    PanelA* a = ui->Add<PanelA>();
    PanelB* b = ui->Add<PanelB>();
    PanelC* c = ui->Add<PanelC>();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->GetCurrentSortLayer(), 3);
    EXPECT_EQ(b->GetCurrentSortLayer(), 6);
    EXPECT_EQ(c->GetCurrentSortLayer(), 9);
    for (BasePanel* p : std::vector<BasePanel*>{a, b, c}) {
        auto* canvas = p->gameObject()->GetComponent<eng::Canvas>();
        EXPECT_EQ(canvas->sortingOrder(), p->GetCurrentSortLayer());
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->renderMode, eng::Canvas::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->worldCamera.get(), ui->UICamera);
        auto* raycaster = p->gameObject()->GetComponent<UIGraphicRaycaster>();
        ASSERT_NE(raycaster, nullptr);
        EXPECT_EQ(raycaster->blockingMask, eng::LayerBit(eng::Canvas::kUILayer));
        EXPECT_FALSE(raycaster->ignoreReversedGraphics);
        EXPECT_EQ(p->transform()->parent(), ui->Root);
        EXPECT_EQ(p->gameObject()->layer(), eng::Canvas::kUILayer);
    }
    EXPECT_EQ(panelsAdded, 3);

    // Hidden, then opened again: the same object, shown, with nothing else redone.
    ui->Close<PanelA>(false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(ui->Add<PanelA>(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(ui->Add<PanelA>(), a);
    EXPECT_EQ(a->inits, 1);
    // One show for the first open, one for the Add that brought it back from hidden, and one for
    // the Add while it was already visible.
    EXPECT_EQ(a->shows, 3);
    EXPECT_EQ(OrderOf(a), 3);
    EXPECT_EQ(panelsAdded, 3);
    EXPECT_EQ(ui->m_currentUI.size(), 3u);
}

TEST_F(PanelStackTest, TheCounterNeverGoesBackForAClosedPanel) {
    PanelA* a = ui->Add<PanelA>();
    eng::Ref<eng::GameObject> aObject(a->gameObject());
    ui->Close<PanelA>(true);
    EXPECT_EQ(ui->Get<PanelA>(), nullptr);
    // The panel is still read here because its destruction waits for the frame; after Frames(1)
    // only the Ref may be asked about the object.
    EXPECT_EQ(a->closes, 1);
    Frames(1);
    EXPECT_FALSE(aObject);
    // The closed panel had 3, and that number is not handed out again: the next two opens get 6
    // and 9.
    EXPECT_EQ(ui->Add<PanelB>()->GetCurrentSortLayer(), 6);
    PanelA* again = ui->Add<PanelA>();
    EXPECT_EQ(again->GetCurrentSortLayer(), 9);
    EXPECT_EQ(again->inits, 1);
}

TEST_F(PanelStackTest, GetAndCloseMatchTheExactTypeOnly) {
    ui->Add<PanelA>();
    EXPECT_EQ(ui->Get<PanelB>(), nullptr);
    ui->Close<PanelB>(true);  // not open: nothing at all
    EXPECT_EQ(ui->m_currentUI.size(), 1u);
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(LogContains("Back!"));
}

// Queue order is kept, and each return to the main screen takes one event from the front: the
// first close runs 1, the second runs 2. The log line and OnBackMainPanel come at once, while the
// queued event comes a frame later.
TEST_F(PanelStackTest, ReturningToTheMainScreenRunsOneBackEventPerReturn) {
    ui->Add<FakeMain>();
    ui->Add<PanelA>();
    std::vector<int> ran;
    ui->AddBackEvts([&ran] { ran.push_back(1); });
    ui->AddBackEvts([&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());

    ui->Close<PanelA>(true);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(LogCount("Back!"), 1);
    EXPECT_TRUE(ran.empty()) << "back events wait one frame";
    Frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    Frames(10);
    EXPECT_EQ(ran, std::vector<int>{1}) << "the second one waits for the next return";

    ui->Add<PanelB>();
    ui->Close<PanelB>(true);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(ui->BackEvts.empty());
}

// Whether the main screen is showing is judged again when the frame comes, not just at the close.
// PanelB is open by then, so the event stays queued until PanelB closes.
TEST_F(PanelStackTest, ABackEventWaitsWhenAPanelOpensBeforeItsFrame) {
    ui->Add<FakeMain>();
    ui->Add<PanelA>();
    int ran = 0;
    ui->AddBackEvts([&ran] { ++ran; });
    ui->Close<PanelA>(true);
    ui->Add<PanelB>();  // in the same frame: not on the main screen any more
    Frames(2);
    EXPECT_EQ(ran, 0);
    ui->Close<PanelB>(true);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(PanelStackTest, ABackEventOnTheMainScreenAloneRunsBeforeAddReturns) {
    ui->Add<FakeMain>();
    int ran = 0;
    ui->AddBackEvts([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ui->BackEvts.empty());
}

// Pins the rule by the number of open panels: a single one must be the main screen; two count when
// the last is the tutorial, whatever the first is; none or three do not count. CanShowPanel set to
// false overrides this.
TEST_F(PanelStackTest, MainScreenTest) {
    struct Case {
        const char* name;
        std::vector<void (*)(UIRoot&)> open;
        bool canShow;
        bool expected;
    };
    auto main = [](UIRoot& r) { r.Add<FakeMain>(); };
    auto tutorial = [](UIRoot& r) { r.Add<FakeTutorial>(); };
    auto a = [](UIRoot& r) { r.Add<PanelA>(); };
    const std::vector<Case> cases = {
        {"nothing open", {}, true, false},
        {"main alone", {main}, true, true},
        {"main and tutorial", {main, tutorial}, true, true},
        {"tutorial alone", {tutorial}, true, false},
        {"another panel alone", {a}, true, false},
        {"main and a panel", {main, a}, true, false},
        {"a panel and the tutorial (the first is not examined)", {a, tutorial}, true, true},
        {"tutorial then main", {tutorial, main}, true, false},
        {"three panels", {main, a, tutorial}, true, false},
        {"main, gated off", {main}, false, false},
    };
    for (const Case& c : cases) {
        // Panels are destroyed and the list is emptied by hand instead of through ui->Close, and
        // the frame lets the destruction finish before the next case opens its own.
        for (const auto& p : ui->m_currentUI) eng::GameObject::Destroy(p->gameObject());
        ui->m_currentUI.clear();
        Frames(1);
        UIRoot::CanShowPanel = c.canShow;
        for (auto open : c.open) open(*ui);
        EXPECT_EQ(ui->ChackIsMainPanel(), c.expected) << c.name;
    }
}

// Root has no other children, so the three panels take indices 0 to 2. The tutorial must stay at 2
// although PanelA was opened after it.
TEST_F(PanelStackTest, APanelOpenedUnderTheTutorialStaysBehindItInSiblingOrder) {
    ui->Add<FakeMain>();
    FakeTutorial* tutorial = ui->Add<FakeTutorial>();
    PanelA* a = ui->Add<PanelA>();
    const int last = static_cast<int>(ui->Root->children().size()) - 1;
    EXPECT_EQ(tutorial->transform()->GetSiblingIndex(), last);
    EXPECT_LT(a->transform()->GetSiblingIndex(), tutorial->transform()->GetSiblingIndex());
    EXPECT_EQ(OrderOf(tutorial), 998);
}

// PanelA, the main screen and PanelB take 3, 6 and 9. The bottom screen then takes the main
// screen's 6 plus 1, so it lies under PanelB although it opened later.
TEST_F(PanelStackTest, ABottomScreenSitsJustAboveTheMainScreen) {
    ui->Add<PanelA>();
    FakeMain* main = ui->Add<FakeMain>();
    ui->Add<PanelB>();
    Bottom* bottom = ui->Add<Bottom>();
    EXPECT_EQ(main->GetCurrentSortLayer(), 6);
    EXPECT_EQ(bottom->GetCurrentSortLayer(), 7);
    EXPECT_EQ(OrderOf(bottom), 7);
}

TEST_F(PanelStackTest, ABottomScreenWithoutAMainScreenKeepsItsOrder) {
    Bottom* bottom = ui->Add<Bottom>();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->GetCurrentSortLayer(), 3);
    EXPECT_TRUE(LogContains("no main screen open"));
}

// Covers two failures: a type with no template registered, and a template whose root lacks the
// panel component. Both must return null and log the path, which is UI/ followed by the type name.
TEST_F(PanelStackTest, APanelTypeThatCannotBeOpenedIsLoggedWithItsPath) {
    engine->resources().RegisterTemplate("UI/TestNoComponent", [](eng::GameObject& root) { root.AddComponent<eng::RectTransform>(); });
    struct Case {
        const char* path;
        BasePanel* (*open)(UIRoot&);
    };
    const Case cases[] = {
        {"UI/TestMissing", [](UIRoot& r) -> BasePanel* { return r.Add<Missing>(); }},
        {"UI/TestNoComponent", [](UIRoot& r) -> BasePanel* { return r.Add<NoComponent>(); }},
    };
    for (const Case& c : cases) {
        logged.clear();
        EXPECT_EQ(c.open(*ui), nullptr) << c.path;
        EXPECT_TRUE(LogContains(c.path)) << c.path;
    }
    EXPECT_TRUE(ui->m_currentUI.empty());
    // No Frames call comes first, so a half-built object must already be out of Root when Add
    // returns.
    EXPECT_EQ(ui->Root->children().size(), 0u);
    EXPECT_EQ(panelsAdded, 0);
    EXPECT_EQ(ui->Add<PanelA>()->GetCurrentSortLayer(), 3) << "a failed open uses no order";
}

// Two opens a round at three orders each would need 6000 orders in 1000 rounds, far past the fixed
// 998. Orders therefore have to be reused while the open panels keep their places relative to each
// other.
TEST_F(PanelStackTest, FixedLayersStayOnTopThroughALongSession) {
    FakeMain* main = ui->Add<FakeMain>();
    Bottom* bottom = ui->Add<Bottom>();
    PanelC* kept = ui->Add<PanelC>();  // stays open the whole session
    FakeTutorial* tutorial = ui->Add<FakeTutorial>();
    FakeLoad* load = ui->Add<FakeLoad>();
    FakeConsent* consent = ui->Add<FakeConsent>();
    const std::vector<std::pair<BasePanel*, int>> fixed = {{tutorial, 998}, {load, 1000}, {consent, 9999}};

    for (int i = 0; i < 1000; ++i) {
        PanelA* a = ui->Add<PanelA>();
        PanelB* b = ui->Add<PanelB>();
        // Every ordinary order, with its two above, stays under the fixed ones; the newest is in front.
        EXPECT_LT(b->GetCurrentSortLayer() + 2, UIRoot::kOrdinaryLayerLimit) << "round " << i;
        EXPECT_LT(a->GetCurrentSortLayer(), b->GetCurrentSortLayer()) << "round " << i;
        EXPECT_LT(kept->GetCurrentSortLayer(), a->GetCurrentSortLayer()) << "round " << i;
        EXPECT_EQ(bottom->GetCurrentSortLayer(), main->GetCurrentSortLayer() + 1) << "round " << i;
        EXPECT_LT(bottom->GetCurrentSortLayer(), kept->GetCurrentSortLayer()) << "round " << i;
        EXPECT_EQ(OrderOf(b), b->GetCurrentSortLayer());
        if (::testing::Test::HasFailure()) break;
        // Alternates which panel closes first, so the newest order is freed first in one round and
        // last in the next.
        if (i % 2) {
            ui->Close<PanelA>(true);
            ui->Close<PanelB>(true);
        } else {
            ui->Close<PanelB>(true);
            ui->Close<PanelA>(true);
        }
    }
    for (const auto& [panel, order] : fixed) {
        EXPECT_EQ(panel->GetCurrentSortLayer(), order);
        EXPECT_EQ(OrderOf(panel), order);
    }
    // The main screen's canvas has to follow its recorded order through all the rounds, not just
    // the newest panel's.
    EXPECT_EQ(OrderOf(main), main->GetCurrentSortLayer());
    EXPECT_GT(main->GetCurrentSortLayer(), 0);
}

// Saving happens inside a destroying Close. Opening and hiding write nothing, so closing A and
// hiding B leaves exactly one write.
TEST_F(PanelStackTest, EveryCloseSavesAndNoStoreIsHarmless) {
    ui->Add<PanelA>();
    ui->Close<PanelA>(true);  // no store set
    auto store = std::make_shared<CountingStore>();
    DataContral::Store = store;
    DataContral::playerData = std::make_shared<PlayerInfo>();
    ui->Add<PanelA>();
    ui->Add<PanelB>();
    ui->Close<PanelA>(true);
    ui->Close<PanelB>(false);  // hidden only: not a close
    EXPECT_EQ(store->writes, 1);
}

}  // namespace

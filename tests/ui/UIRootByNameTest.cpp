#include "PanelStandIns.h"
#include "UiFixture.h"

#include "engine/Canvas.h"

#include <algorithm>
#include <string>

using namespace panel_test;

namespace {

class UIRootByNameTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        RegisterPanel<PanelA>();
        RegisterPanel<PanelB>();
        // Counts panels that were really created; asking again for an open one must not raise it.
        EvtDispatcher::AddListener(Events::OnNewPanelAdd, EvtListener(this, 1, [this](EvtArgs) { ++panelsAdded; }));
    }
    static int OrderOf(const BasePanel* p) { return p->gameObject()->GetComponent<eng::Canvas>()->sortingOrder(); }
    // Counts the log lines that contain the text, so a repeated report shows up as 2.
    int LogCount(const std::string& part) const {
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    int panelsAdded = 0;
};

TEST_F(UIRootByNameTest, ANameOpensItsTypeOnceAndMeetsTheTypedCalls) {
    BasePanel* byName = ui->Add("TestPanelA");
    ASSERT_NE(byName, nullptr);
    auto* a = dynamic_cast<PanelA*>(byName);
    ASSERT_NE(a, nullptr) << "the name gives the registered type";
    EXPECT_EQ(ui->Get<PanelA>(), a);
    EXPECT_EQ(OrderOf(a), 3);

    EXPECT_EQ(ui->Add("TestPanelA"), a) << "the open one again";
    EXPECT_EQ(ui->Add<PanelA>(), a) << "the typed call finds the panel opened by name";
    EXPECT_EQ(a->inits, 1);
    // Three Add calls reached this panel, one typed and two by name. Each shows it again, but it
    // is initialised and announced once.
    EXPECT_EQ(a->shows, 3);
    EXPECT_EQ(panelsAdded, 1);
    EXPECT_EQ(OrderOf(a), 3);

    auto* b = ui->Add<PanelB>();
    EXPECT_EQ(ui->Add("TestPanelB"), b) << "and the other way round";
    ui->Close<PanelA>(true);
    Frames(1);
    auto* again = dynamic_cast<PanelA*>(ui->Add("TestPanelA"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->inits, 1) << "a closed panel is made anew";
    // The reopened panel goes on top with 9 instead of taking back its former order of 3.
    EXPECT_EQ(OrderOf(again), 9);
    // Three creations in all: A, B and A again.
    EXPECT_EQ(panelsAdded, 3);
}

TEST_F(UIRootByNameTest, AnUnregisteredNameIsReportedOnceAndOpensNothing) {
    EXPECT_EQ(ui->Add("MainPanel"), nullptr);
    // The repeated failure returns nullptr again but adds no second log line; a different name
    // still gets its own.
    EXPECT_EQ(ui->Add("MainPanel"), nullptr);
    EXPECT_EQ(ui->Add("CompletePanel"), nullptr);
    EXPECT_EQ(LogCount("no panel template UI/MainPanel"), 1);
    EXPECT_EQ(LogCount("no panel template UI/CompletePanel"), 1);
    EXPECT_TRUE(ui->m_currentUI.empty());
    EXPECT_EQ(panelsAdded, 0);

    // Here the template exists but its root lacks the component the name asks for. That is a
    // separate failure with its own report, and it also gives nullptr.
    engine->resources().RegisterTemplate("UI/TestNoComponent", [](eng::GameObject& root) { root.AddComponent<eng::RectTransform>(); });
    EXPECT_EQ(ui->Add("TestNoComponent"), nullptr);
    EXPECT_EQ(LogCount("UI/TestNoComponent has no TestNoComponent"), 1);
}

}  // namespace

/*
 * Tests the list of mini games and its one entry, the runner, which opens either by reaching the
 * third main level or by watching three videos. The helpers find widgets by path under the list,
 * so the tests read the entry as the player sees it: an Enter button, or a video button with a
 * counter of videos left. Entering goes on to the runner's scene, and the outcome depends on
 * whether that scene is registered.
 */
#include "MainPanelFixture.h"

#include "engine/AdSystem.h"
#include "model/RunGameModel.h"
#include "ui/MiniGameItem.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/MiniGamePanel.h"

namespace {

class MiniGamePanelTest : public MainPanelTest {
public:
    // A failed check here does not stop the test, since the ASSERT macros cannot be used in a
    // function that returns a value.
    MiniGamePanel* OpenList() {
        MiniGamePanel* list = ui->Add<MiniGamePanel>();
        EXPECT_NE(list, nullptr);
        Frames(1);
        return list;
    }
    static const char* Entry() { return "Root/List/MiniGameItem"; }
    static std::string EntryPath(const std::string& part) { return std::string(Entry()) + "/" + part; }
    // A missing path counts as not shown, and so does a widget whose parent is hidden.
    static bool ShownAt(const MiniGamePanel* list, const std::string& path) {
        const eng::Transform* t = eng::WidgetLookup::Find(*list->transform(), path);
        return t && t->gameObject()->activeInHierarchy();
    }
    static std::string Counter(const MiniGamePanel* list) {
        const auto* text = eng::WidgetLookup::Find<eng::Text>(*list->transform(), EntryPath("ADButton/ADScale"));
        // The placeholder makes a missing label fail the comparison with a readable text instead
        // of crashing.
        return text ? text->text() : "<none>";
    }
    void ClickAt(const MiniGamePanel* list, const std::string& path) {
        Click(eng::WidgetLookup::Find(*list->transform(), path));
    }
    static RunGameModel& Runner() { return *DataContral::RunGame(); }
};

TEST_F(MiniGamePanelTest, EntryIsLockedUntilTheThirdMainLevel) {
    struct Case {
        int levelId;
        bool enter;
    };
    // Levels 2 and 3 stand on either side of the threshold, and 6 shows that the entry stays open
    // beyond it. The list is opened anew for each level.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{6, true}}) {
        SCOPED_TRACE(c.levelId);
        SetLevel(c.levelId);
        MiniGamePanel* list = OpenList();
        EXPECT_EQ(ShownAt(list, EntryPath("Enter")), c.enter);
        EXPECT_EQ(ShownAt(list, EntryPath("ADButton")), !c.enter);
        // With the entry open the video button and its counter are hidden, so the counter is
        // checked only while locked.
        if (!c.enter) {
            EXPECT_EQ(Counter(list), "3 / 3");
        }
        ui->Close<MiniGamePanel>(true);
        Frames(1);
    }
}

TEST_F(MiniGamePanelTest, ThreeWatchedVideosUnlockTheRunnerAndAFailedOneCountsNothing) {
    SetLevel(1);
    ReadyBridge();
    MiniGamePanel* list = OpenList();

    // The failed attempt comes first, so that a video counted by mistake would show as 2 / 3
    // instead of 3 / 3.
    eng::AdSystem::Get().SetMode(eng::AdMode::Empty);
    RunReal(1.0);
    ClickAt(list, EntryPath("ADButton"));
    WatchVideo();
    EXPECT_EQ(Runner().UseADNum(), 0);
    EXPECT_EQ(Counter(list), "3 / 3");

    eng::AdSystem::Get().SetMode(eng::AdMode::Ready);
    // The counter shows the videos still to watch: after one, 3 - 1 = 2. The third is kept out of
    // the loop because it replaces the button and its counter with Enter.
    for (const char* left : {"2 / 3", "1 / 3"}) {
        // The next video has to load after the last one, so the test waits until it is ready
        // before clicking again.
        ASSERT_TRUE(RunUntil([] { return SDKManager::Inst->IsRewardADReady(); }, 5.0));
        ClickAt(list, EntryPath("ADButton"));
        WatchVideo();
        EXPECT_EQ(Counter(list), left);
        EXPECT_FALSE(ShownAt(list, EntryPath("Enter")));
    }
    ASSERT_TRUE(RunUntil([] { return SDKManager::Inst->IsRewardADReady(); }, 5.0));
    ClickAt(list, EntryPath("ADButton"));
    WatchVideo();
    EXPECT_EQ(Runner().UseADNum(), 3);
    EXPECT_TRUE(Runner().IsUnlock());
    EXPECT_TRUE(ShownAt(list, EntryPath("Enter")));
    EXPECT_FALSE(ShownAt(list, EntryPath("ADButton")));
    // Three successes were sent for four attempts; the failed one sent none.
    EXPECT_EQ(Sent("adsuccess"), 3);
}

TEST_F(MiniGamePanelTest, EnterLeavesTheMainModeForTheRunner) {
    SetLevel(3);
    // An empty scene is enough, as only the change to it is checked. Without this registration
    // entering fails, as the next test shows.
    engine->RegisterScene("RunPlay", [] {});
    Open();
    MiniGamePanel* list = OpenList();
    ClickAt(list, EntryPath("Enter"));
    EXPECT_EQ(ui->Get<MainPanel>(), nullptr);
    EXPECT_EQ(ui->Get<MiniGamePanel>(), nullptr);
    EXPECT_NE(ui->Get<LoadPanel>(), nullptr);
    EXPECT_EQ(engine->activeScene().name(), "RunPlay");
}

TEST_F(MiniGamePanelTest, EnterWithoutTheRunnerSceneKeepsThePlayerWhereHeIs) {
    SetLevel(3);
    Open();
    MiniGamePanel* list = OpenList();
    // No runner scene is registered in this test. The attempt must leave both screens open and say
    // why in the log, so that the player is not left without a screen.
    ClickAt(list, EntryPath("Enter"));
    EXPECT_NE(ui->Get<MainPanel>(), nullptr);
    EXPECT_NE(ui->Get<MiniGamePanel>(), nullptr);
    EXPECT_TRUE(LogContains("no scene 'RunPlay'"));
}

TEST_F(MiniGamePanelTest, CrossAndDimmerCloseTheList) {
    MiniGamePanel* list = OpenList();
    ClickAt(list, "Root/Close");
    EXPECT_EQ(ui->Get<MiniGamePanel>(), nullptr);

    OpenList();
    Tap({540.0f, 2250.0f});  // the dimmer above the plate
    EXPECT_EQ(ui->Get<MiniGamePanel>(), nullptr);
}

}  // namespace

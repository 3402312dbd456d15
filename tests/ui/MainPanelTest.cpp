/*
 * Checks what the main screen shows and offers for a given level, play count and saved state. A
 * typical test sets the world up first, opens the screen, acts on it and then closes it, because a
 * new visit must build its view from the world again. Buffs are earned through simulated videos,
 * while the skin offer depends on which other screens are open when its turn comes.
 */
#include "MainPanelFixture.h"

#include "engine/Toggle.h"
#include "model/EvolveModel.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "ui/screens/NewSkinPanel.h"

#include <string>
#include <vector>

namespace {

TEST_F(MainPanelTest, TheLevelTrackCentresTheCurrentLevelExceptNearBothEnds) {
    struct Case {
        int level;
        // The number on the leftmost marker; the others count up from it.
        int first;
    };
    // Level 5 stands in the middle with two levels before it, so the track starts at 3. Levels 1
    // and 2 both keep the start at 1, and levels 8 and 9 both stop at 5, the last start the track
    // can have.
    const std::vector<Case> cases{{1, 1}, {2, 1}, {5, 3}, {8, 5}, {9, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SetLevel(c.level);
        MainPanel* panel = Open();
        ASSERT_EQ(panel->LevelsImg->transform()->childCount(), MainPanel::kLevelMarkers);
        for (int k = 0; k < MainPanel::kLevelMarkers; ++k) {
            // The children are taken in order, but the lookup needs a path, so it is built from
            // the marker's own name.
            const std::string marker = panel->LevelsImg->transform()->GetChild(k)->gameObject()->name();
            const std::string path = "Root/Middle/Levels/" + marker;
            const int shown = c.first + k;
            EXPECT_EQ(TextAt(panel, path + "/Num"), std::to_string(shown)) << "marker " << k;
            EXPECT_EQ(Shown(panel, path + "/Finish"), shown < c.level) << "marker " << k;
            EXPECT_EQ(Shown(panel, path + "/Current"), shown == c.level) << "marker " << k;
        }
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

TEST_F(MainPanelTest, TheFirstLevelShowsOnlyTheMiddleUpgradeAndItsSecondGameStartsByItself) {
    SetLevel(1);
    MainPanel* panel = Open();
    EXPECT_FALSE(Shown(panel, "Root/Middle/ItemComList/Size"));
    EXPECT_TRUE(Shown(panel, "Root/Middle/ItemComList/GameTime"));
    EXPECT_FALSE(Shown(panel, "Root/Middle/ItemComList/EXP"));
    EXPECT_TRUE(Shown(panel, "Root/Middle/Start"));
    EXPECT_EQ(ui->Get<GamePanel>(), nullptr);
    ui->Close<MainPanel>(true);
    Frames(1);

    // The level is still 1 and only the play count has changed, which is enough to make opening
    // the screen start the game and hide the menu parts.
    World().Info->PlayNum = 1;
    panel = Open();
    EXPECT_NE(ui->Get<GamePanel>(), nullptr) << "the game after the tutorial starts as the screen opens";
    EXPECT_FALSE(Shown(panel, "Root/Middle/Start"));
    EXPECT_FALSE(Shown(panel, "Root/Middle/ItemComList"));
    EXPECT_FALSE(Shown(panel, "Root/Middle/Levels"));
    EXPECT_FALSE(Shown(panel, "Root/Middle/Time"));
    EXPECT_FALSE(Shown(panel, "Root/Middle/Other"));
    EXPECT_FALSE(Shown(panel, "Root/Middle/AD/FreeCoinAD"));
    EXPECT_TRUE(Shown(panel, "Root/Middle/AD/TimeAD")) << "the buffs stay on offer during the game";
    EXPECT_TRUE(Shown(panel, "Root/Top"));
    EXPECT_TRUE(Shown(panel, "Currency"));
}

TEST_F(MainPanelTest, TheTimeBuffGoesToTheNextGameOrToTheRunningOne) {
    SetLevel(3);
    SetGameTime(50.0f);
    ReadyBridge();
    MainPanel* panel = Open();
    Frames(2);
    EXPECT_EQ(TextAt(panel, "Root/Middle/Time/TimeValue"), "00:50");
    Click(panel->TimeADBtn.get());
    WatchVideo();
    EXPECT_TRUE(panel->HasTimeBuff);
    // The buff adds ten seconds: 50 + 10 = 60, shown as 01:00.
    EXPECT_EQ(TextAt(panel, "Root/Middle/Time/TimeValue"), "01:00");
    EXPECT_FALSE(Shown(panel, "Root/Middle/AD/TimeAD"));
    EXPECT_TRUE(Shown(panel, "Root/Middle/AD/TimeADFinish"));
    // Upgrading the game time keeps the buff on top of the new total.
    SetGameTime(55.0f);
    // The event makes the open screen work its time out again: 55 + 10 = 65, shown as 01:05.
    EvtDispatcher::Trigger(Events::OnMainItemUp, 102, 0);
    EXPECT_EQ(TextAt(panel, "Root/Middle/Time/TimeValue"), "01:05");
    GamePanel* hud = ui->Add<GamePanel>();
    ASSERT_NE(hud, nullptr);
    EXPECT_FLOAT_EQ(hud->GameTime, 65.0f) << "the next game starts with the buff";
    ui->Close<GamePanel>(true);
    ui->Close<MainPanel>(true);
    Frames(1);

    // Taken during a game it goes to the running timer at once, and the next game's time stays.
    panel = Open();
    hud = ui->Add<GamePanel>();
    ASSERT_NE(hud, nullptr);
    EXPECT_FLOAT_EQ(hud->GameTime, 55.0f) << "a new visit starts without the buff";
    RunReal(2.0);
    hud->Pause();  // the clock stands still, so the ten seconds are seen whole
    const float before = hud->GameTime;
    Click(panel->TimeADBtn.get());
    WatchVideo();
    EXPECT_TRUE(panel->HasTimeBuff);
    EXPECT_FLOAT_EQ(hud->GameTime, before + 10.0f);
    // The ten seconds went to the running timer, so the label still shows the plain 55 seconds for
    // the next game.
    EXPECT_EQ(TextAt(panel, "Root/Middle/Time/TimeValue"), "00:55");
}

TEST_F(MainPanelTest, AFailedVideoLeavesTheBuffsOnOffer) {
    SetLevel(3);
    ReadyBridge();
    // In this mode the video ends without earning its reward, so the callbacks must leave both
    // buffs untaken.
    eng::AdSystem::Get().SetMode(eng::AdMode::Skip);
    MainPanel* panel = Open();
    Frames(2);
    Click(panel->TimeADBtn.get());
    WatchVideo();
    // Three more seconds pass to show that the buff does not arrive late either.
    RunReal(3.0);
    EXPECT_FALSE(panel->HasTimeBuff);
    EXPECT_TRUE(Shown(panel, "Root/Middle/AD/TimeAD"));
    EXPECT_FALSE(Shown(panel, "Root/Middle/AD/TimeADFinish"));
    Click(panel->SpeedADBtn.get());
    WatchVideo();
    EXPECT_FALSE(panel->HasSpeedBuff);
    EXPECT_TRUE(Shown(panel, "Root/Middle/AD/SpeedAD"));
}

TEST_F(MainPanelTest, TheNewSkinOfferWaitsForTheMainScreenAndIsDroppedOnceTheSkinIsUnlocked) {
    SkinModel& skins = *World().Skin;
    // Zero means that no locked skin was found. One locked skin is enough, so the search stops at
    // the first.
    int locked = 0;
    for (auto& [id, model] : skins.SkinDictionary) {
        if (!model->IsUnlock()) {
            locked = id;
            break;
        }
    }
    ASSERT_NE(locked, 0);
    skins.Info->LastUnlockSkin = locked;
    SetLevel(3);
    // The locked pass has to come first, because the unlock made in the second pass is not undone.
    for (bool unlockMeanwhile : {false, true}) {
        SCOPED_TRACE(unlockMeanwhile ? "unlocked meanwhile" : "still locked");
        logged.clear();
        ui->Add<GamePanel>();  // not on the main screen alone: the offer waits
        Open();
        EXPECT_EQ(ui->FindByTypeName("NewSkinPanel"), nullptr);
        // The skin is unlocked after the offer was queued and before its turn, so the offer has to
        // look at the skin again when it runs.
        if (unlockMeanwhile) skins.UnlockItem(locked);
        ui->Close<GamePanel>(true);
        Frames(2);
        EXPECT_EQ(ui->FindByTypeName("NewSkinPanel") != nullptr, !unlockMeanwhile) << "opened by name when it runs";
        // In the second pass no offer is open and this has nothing to close.
        ui->Close<NewSkinPanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

}  // namespace

namespace {

// The toggle's state has to go through the world: the second visit has a new toggle, which can
// only know the choice from there. Clicking it again must clear the stored state too.
TEST_F(MainPanelTest, TheZoomToggleIsKeptWithTheWorldAndShownOnTheNextVisit) {
    SetLevel(3);
    MainPanel* panel = Open();
    Frames(2);
    ASSERT_NE(panel->ZoomTge, nullptr);
    EXPECT_FALSE(panel->ZoomTge->isOn());
    Click(panel->ZoomTge.get());
    EXPECT_TRUE(World().ZoomState());
    ui->Close<MainPanel>(true);
    Frames(1);
    panel = Open();
    EXPECT_TRUE(panel->ZoomTge->isOn());
    Click(panel->ZoomTge.get());
    EXPECT_FALSE(World().ZoomState());
}

}  // namespace

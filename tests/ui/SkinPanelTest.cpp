/*
 * Checks the skin list: what a tile shows for each kind of lock, which taps wear a skin, and how
 * watched videos unlock one. The fixture arranges one skin for each state, and the tests compare
 * the tiles, the SkinModel and the showcase model after every action. A tap on a tile goes for
 * wearing, while a tap on its video button starts an ad whose result decides whether the count
 * moves. The showcase has to exist before the panel opens, because previews are looked up under
 * it.
 */
#include "GameScreensFixture.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "model/WorldModel.h"
#include "present/ShowContral.h"
#include "ui/ADButton.h"
#include "ui/BaseAttributeItem.h"
#include "ui/SkinItem.h"
#include "ui/screens/SkinPanel.h"

#include <string>

namespace {

// The skin list over its shipped layout after one game: skin 1 worn, skin 2 (草莓) three games
// and one video away, skin 3 (薄荷) available and two videos away, skin 4 (蓝莓) won with videos
// five games before it would be available.
class SkinPanelTest : public GameScreensTest {
public:
    // One finished game leaves skin 2 two games short of its three, which is the number in its
    // lock text. Unlocking skin 4 directly makes it wearable although its game count is not
    // reached.
    void SetUp() override {
        GameScreensTest::SetUp();
        ShowContral::Create();
        DataContral::CurrentWorld()->Info->PlayNum = 1;
        Skins().UnlockItem(4);
    }
    static SkinModel& Skins() { return *DataContral::Skin(); }
    SkinPanel* Open() {
        SkinPanel* panel = ui->Add<SkinPanel>();
        EXPECT_NE(panel, nullptr);
        Frames(1);
        return panel;
    }
    // Finds a tile by skin ID rather than by position, skipping empty entries; an ID that is not
    // in the list gives nullptr.
    static SkinItem* Tile(const SkinPanel* panel, int id) {
        for (const auto& item : panel->Items()) {
            if (item && item->Model && item->Model->ID() == id) return item.get();
        }
        return nullptr;
    }
    static bool Shown(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : "<missing>"; }
    // The ID must be in the list, as the tile is used without a null check.
    static bool Marked(const SkinPanel* panel, int id) { return Shown(Tile(panel, id)->SelectTra.get()); }
    static bool AttributeShown(const SkinPanel* panel, AttributeType type) {
        const auto found = panel->AttributeDictionary.find(type);
        return found != panel->AttributeDictionary.end() && Shown(found->second.get());
    }
    // Showcase models are found by the skin's ImageName under ShowModelTra. One that is absent and
    // one that is inactive both count as not previewed.
    static bool Previewed(int id) {
        const eng::Transform* model = ShowContral::Inst->ShowModelTra->Find(Skins().GetItemModel(id)->Data.ImageName);
        return model && model->gameObject()->activeInHierarchy();
    }
};

TEST_F(SkinPanelTest, TilesShowTheLockGamesLeftAndVideoCountAndOnlyAnUnlockedOneIsWornOnATap) {
    struct TileCase {
        int id;
        bool lock;
        const char* lockInfo;  // empty: not checked
        bool video;
        const char* count;
    };
    SkinPanel* panel = Open();
    ASSERT_EQ(panel->Items().size(), Skins().SkinList.size());
    // The game lock and the video count are independent: skin 2 shows both, skin 3 has no lock
    // image but still needs two videos, and skins 1 and 4 show neither.
    for (const TileCase c : {TileCase{1, false, "", false, ""}, TileCase{2, true, "2局后解锁", true, "0 / 1"},
                             TileCase{3, false, "", true, "0 / 2"}, TileCase{4, false, "", false, ""}}) {
        SCOPED_TRACE(c.id);
        const SkinItem* tile = Tile(panel, c.id);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(Shown(tile->LockImg.get()), c.lock);
        if (*c.lockInfo) {
            EXPECT_EQ(TextOf(tile->LockInfoTmp), c.lockInfo);
        }
        EXPECT_EQ(Shown(tile->ADButtonBtn.get()), c.video);
        if (c.video) {
            EXPECT_EQ(TextOf(tile->ADScaleTmp), c.count);
        }
    }
    EXPECT_TRUE(Marked(panel, 1));
    EXPECT_EQ(TextOf(panel->NameTmp), "果冻");
    EXPECT_TRUE(Previewed(1));

    // The worn tile, a locked one and an available but locked one do nothing.
    for (const int id : {1, 2, 3}) {
        Click(Tile(panel, id));
        EXPECT_EQ(Skins().CurrentSkinID(), 1) << id;
        EXPECT_TRUE(Marked(panel, 1));
        // Tile 1 is the worn one and has to stay marked, so for it the check looks at tile 2
        // instead.
        EXPECT_FALSE(Marked(panel, id == 1 ? 2 : id));
    }

    Click(Tile(panel, 4));
    EXPECT_EQ(Skins().CurrentSkinID(), 4);
    EXPECT_TRUE(Marked(panel, 4));
    EXPECT_FALSE(Marked(panel, 1));
    EXPECT_EQ(TextOf(panel->NameTmp), "蓝莓");
    // The attribute rows follow the skin just worn: two belong to skin 4, and the experience row
    // must be off.
    EXPECT_TRUE(AttributeShown(panel, AttributeType::AddMoveSpeedScale));
    EXPECT_TRUE(AttributeShown(panel, AttributeType::GameTime));
    EXPECT_FALSE(AttributeShown(panel, AttributeType::AddEXPScale));
    EXPECT_TRUE(Previewed(4));
    EXPECT_FALSE(Previewed(1));

    ui->Close<SkinPanel>(true);
    EXPECT_FALSE(Previewed(4)) << "the showcase is put away";
}

TEST_F(SkinPanelTest, OnlyWatchedVideosCountAndTheLastOneUnlocksAndWearsTheSkin) {
    ReadyBridge();
    SkinPanel* panel = Open();
    SkinItem* tile = Tile(panel, 3);
    struct Step {
        eng::AdMode mode;
        const char* count;
        int worn;
    };
    // The skipped video comes first and leaves the count at 0 / 2 with skin 1 worn. The two
    // watched ones raise it to 1 / 2 and 2 / 2, and only the second changes the worn skin to 3.
    for (const Step s : {Step{eng::AdMode::Skip, "0 / 2", 1}, Step{eng::AdMode::Ready, "1 / 2", 1},
                         Step{eng::AdMode::Ready, "2 / 2", 3}}) {
        SCOPED_TRACE(s.count);
        // Each round uses up a video, so the next must finish loading in real time before the
        // button is tapped.
        RunReal(SdkTest::TestSettings().loadDelay + 1.1);  // a video is loaded
        // The mode is set before the tap, since it decides how this step's video ends.
        eng::AdSystem::Get().SetMode(s.mode);
        Click(tile->ADButtonBtn.get());
        ASSERT_TRUE(tile->IsVideoPending());
        // While the tile waits for its video, the close button must leave the panel open; the
        // result still has to reach this tile.
        panel->CloseBtnCB();
        EXPECT_EQ(ui->Get<SkinPanel>(), panel) << "the list stays while the video is out";
        WatchVideo();
        EXPECT_FALSE(tile->IsVideoPending());
        EXPECT_EQ(TextOf(tile->ADScaleTmp), s.count);
        EXPECT_EQ(Skins().CurrentSkinID(), s.worn);
    }
    EXPECT_TRUE(Skins().GetItemModel(3)->IsUnlock());
    EXPECT_FALSE(Shown(tile->ADButtonBtn.get())) << "no video for an unlocked skin";
    EXPECT_TRUE(Marked(panel, 3));
    EXPECT_FALSE(Marked(panel, 1));
    EXPECT_EQ(TextOf(panel->NameTmp), "薄荷");
    EXPECT_TRUE(Previewed(3));
}

}  // namespace

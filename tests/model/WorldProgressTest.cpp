/*
 * Checks level changes, the tutorial flag and the play count on a booted game. SetUp boots first
 * and then takes the world from the hub. Tests write the starting state straight into the world's
 * record, call the method under test and look at the models, the record or the recorded events.
 * The level cases also read the stored save, because a level change has to reach it without a
 * separate save call.
 */
#include "SaveFixture.h"
#include "model/EvolveModel.h"
#include "model/LevelModel.h"
#include "model/SkinModel.h"

namespace {

// A booted world whose level changes reach the save.
class WorldProgressTest : public SaveTest {
public:
    // Borrowed from the hub and null until SetUp has booted. A failed boot ends SetUp with a fatal
    // failure, and GoogleTest then skips the test body, so no test uses the null pointer.
    WorldModel* world = nullptr;
    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(Boot());
        world = DataContral::CurrentWorld();
    }
    // Looks only at the first stored world. A missing key or entry makes at() throw, which fails
    // the test instead of passing a default off as the saved level.
    int StoredLevel() { return Stored("PlayerInfo").at("WorldInfos").at(0).at("CurrentLevel").get<int>(); }
};

// An index of -1 asks for the level after from. The other indices used here name a level and are
// clamped to the nine that exist: 20 gives 8 and -7 gives 0. Next from 8 stays at 8.
struct LevelCase {
    const char* name;
    int from;
    int index;
    int to;
};

class AddLevel : public WorldProgressTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AddLevel, MovesResetsTheLevelsRewardsAndSaves) {
    const LevelCase& c = GetParam();
    world->Info->CurrentLevel = c.from;
    // Everything AddLevel must reset gets a non-default value first, so the checks below cannot
    // pass merely because the state was fresh. The reset is expected even when the level stays the
    // same.
    world->SetReward(CurrencyType::Coin, 2400);
    world->SetMaxSizeProgress(0.8f);
    world->Info->EvolveInfo.Size.Lv = 2;
    world->Info->EvolveInfo.EXP.Rank = 1;
    world->AddLevel(c.index);
    EXPECT_EQ(world->Info->EvolveInfo.Size.Lv, 0);
    EXPECT_EQ(world->Info->EvolveInfo.EXP.Rank, 0);
    EXPECT_EQ(world->CurrentLevelModel(), world->Levels[static_cast<std::size_t>(c.to)].get());
    EXPECT_EQ(world->CurrentLevel(), c.to);
    // The coin reward returns to its starting 1000, not to 0, while the size progress does go back
    // to 0.
    EXPECT_EQ(world->GetReward(CurrencyType::Coin), 1000);
    EXPECT_EQ(world->MaxSizeProgress(), 0);
    EXPECT_EQ(StoredLevel(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddLevel,
                         ::testing::Values(LevelCase{"Next", 0, -1, 1}, LevelCase{"NextAtTheLastStays", 8, -1, 8},
                                           LevelCase{"Chosen", 2, 5, 5}, LevelCase{"ChosenPastTheLast", 2, 20, 8},
                                           LevelCase{"ChosenBelowTheFirst", 2, -7, 0}),
                         [](const ::testing::TestParamInfo<LevelCase>& c) { return std::string(c.param.name); });

TEST_F(WorldProgressTest, AfterTheTutorialGameAddLevelOnlyEndsTheTutorial) {
    world->IsTutorial = true;
    world->SetReward(CurrencyType::Coin, 2400);
    // The first call only clears the flag, leaving level 0 and the reward of 2400 alone. The same
    // call made again moves to level 1.
    world->AddLevel(-1);
    EXPECT_FALSE(world->IsTutorial);
    EXPECT_EQ(world->CurrentLevel(), 0);
    EXPECT_EQ(world->GetReward(CurrencyType::Coin), 2400);
    world->AddLevel(-1);
    EXPECT_EQ(world->CurrentLevel(), 1);
}

TEST_F(WorldProgressTest, TheCurrentLevelModelFollowsTheTutorialFlag) {
    ASSERT_EQ(world->Levels.size(), 9u);
    world->Info->CurrentLevel = 3;
    EXPECT_EQ(world->CurrentLevelModel(), world->Levels[3].get());
    // IDs run one above the index here: index 3 has ID 4.
    EXPECT_EQ(DataContral::CurrentLevel()->ID(), 4);
    // The flag wins over the stored level. CurrentLevel is still 3, but both the world and the hub
    // now answer with the tutorial model.
    world->IsTutorial = true;
    EXPECT_EQ(world->CurrentLevelModel(), world->TutorialModel.get());
    EXPECT_EQ(DataContral::CurrentLevel()->RewardCoin(), 100);
}

TEST_F(WorldProgressTest, AddPlayNumCountsNotesTheSkinItMakesAvailableAndAnnouncesTheGame) {
    const auto& skins = ShippedConfig().m_SkinData;
    // An unlock count above 1 leaves room for two games before it without a negative play count.
    const auto skin = std::find_if(skins.begin(), skins.end(), [](const SkinData& s) { return s.UnlockTime > 1; });
    ASSERT_NE(skin, skins.end());
    auto& finished = Record(Events::OnFinishGame);
    // Starts two games short. For an unlock count of 5 the play count goes from 3 to 4, with the
    // skin not yet noted, and then to 5, where it is. Both games are announced.
    world->Info->PlayNum = skin->UnlockTime - 2;
    world->AddPlayNum();
    EXPECT_NE(world->Info->SkinInfo.LastUnlockSkin, skin->ID);
    world->AddPlayNum();
    EXPECT_EQ(world->PlayNum(), skin->UnlockTime);
    EXPECT_EQ(world->Info->SkinInfo.LastUnlockSkin, skin->ID);
    EXPECT_EQ(finished.calls.size(), 2u);
}

}  // namespace

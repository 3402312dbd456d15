/*
 * Checks how the run scene is put together and which track it picks. Most cases set the track list
 * or Food first and then call LoadRun, since the track is chosen and built during loading. The
 * rest look at the layer rules, at the path computed from runner level, test level and override,
 * and at the global instances, which have to go away with their scene.
 */
#include "run/RunSceneFixture.h"

#include "core/GameLayers.h"
#include "engine/Physics.h"
#include "model/ResourcesConfig.h"
#include "run/RewardArea.h"

namespace {

TEST_F(RunSceneTest, BuildsTheRunnerSceneOnTheLevelsTrack) {
    // BuildTrack reads Food during loading, so the list has to be filled before LoadRun.
    Food = {{"Apple", {0.0f, 0.2f, 4.0f}}};
    RunGameControl* control = LoadRun();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(engine->activeScene().name(), "RunPlay");
    ASSERT_NE(Runner(), nullptr);
    EXPECT_EQ(Runner()->gameObject()->name(), "RunPlayer");
    EXPECT_EQ(Move(), Runner()->gameObject()->GetComponent<RunMoveContral>());
    ASSERT_TRUE(control->Map);
    EXPECT_EQ(control->Map->gameObject()->name(), kTrack);
    EXPECT_NE(control->Map->gameObject()->GetComponent<BaseLVMap>(), nullptr);
    EXPECT_TRUE(control->BossMap);
    EXPECT_TRUE(control->Boss);
    EXPECT_TRUE(control->UnitPool);
    ASSERT_NE(CameraControl::Inst, nullptr);
    EXPECT_EQ(CameraControl::Inst->Target.get(), Runner()->transform());
    EXPECT_EQ(CameraControl::Inst->m_CameraType, FreeCameraType::Runing);
    // The runner starts at the level its upgrade gives and wears its own skin, no wings.
    EXPECT_EQ(Runner()->SizeLV, 1);
    EXPECT_FLOAT_EQ(Runner()->MaxEXP, static_cast<float>(RunModel()->GetPlayerExp(0)));
}

TEST_F(RunSceneTest, OnlyTheRunnersBodyMeetsTheTriggerLayer) {
    LoadRun();
    EXPECT_EQ(Runner()->gameObject()->layer(), GameLayers::RunTrigger);
    EXPECT_EQ(Runner()->transform()->Find("EatRange")->gameObject()->layer(), GameLayers::Player);
    // True means the pair is ignored. The body's layer skips these four and meets its own layer,
    // while the EatRange child sits on the Player layer to do the eating.
    for (int layer : {0, GameLayers::Player, GameLayers::Unit, GameLayers::Fragment}) {
        EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(GameLayers::RunTrigger, layer)) << layer;
    }
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(GameLayers::RunTrigger, GameLayers::RunTrigger));
}

// Tracks repeat in order once every name has been played; a test level overrides the index and a
// track named on the command line overrides both.
TEST_F(RunSceneTest, TrackPathFollowsTheRunnerLevel) {
    DataContral::Config.LVPrefabNameList = {"A", "B", "C", "D"};
    struct Case {
        int level, testLv;
        const char* path;
    };
    // A test level of -1 leaves the choice to the runner level: 4 % 4 is 0 and gives A, 9 % 4 is 1
    // and gives B. Test levels count from 1, so 3 gives C; 7 lies past the four names and gives A,
    // where wrapping (6 % 4 = 2) would give C.
    for (const Case& c : {Case{0, -1, "RunGame/Map/A"}, Case{3, -1, "RunGame/Map/D"}, Case{4, -1, "RunGame/Map/A"},
                          Case{9, -1, "RunGame/Map/B"}, Case{0, 3, "RunGame/Map/C"}, Case{0, 7, "RunGame/Map/A"}}) {
        RunModel()->BaseInfo->Level = c.level;
        DataContral::TestLv = c.testLv;
        EXPECT_EQ(RunGameControl::TrackPath(), c.path) << "level " << c.level << " test " << c.testLv;
    }
    RunGameControl::TrackOverride = "Track_Test";
    EXPECT_EQ(RunGameControl::TrackPath(), "RunGame/Map/Track_Test") << "the command line's track wins";
    // The override is static and would carry over into later tests if it stayed set.
    RunGameControl::TrackOverride.clear();
    DataContral::Config.LVPrefabNameList.clear();
    // With no names there is nothing to index, and the path is empty.
    EXPECT_EQ(RunGameControl::TrackPath(), "");
}

TEST_F(RunSceneTest, AMissingTrackIsLoggedAndTheSceneStillLoads) {
    // No template is registered under this name, so loading it must fail.
    DataContral::Config.LVPrefabNameList = {"NoSuchTrack"};
    RunGameControl* control = LoadRun();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->Map);
    EXPECT_TRUE(LogContains("RunGame/Map/NoSuchTrack"));
}

TEST_F(RunSceneTest, InstIsClearedWithTheScene) {
    LoadRun();
    ASSERT_NE(RunGameControl::Inst, nullptr);
    ASSERT_NE(RunMoveContral::Inst(), nullptr);
    EXPECT_TRUE(engine->LoadSceneNow("Play"));
    Frames(1, kFrame);
    // Code that tests these pointers for null, as the fixture's Runner() does, would otherwise
    // reach into a destroyed scene.
    EXPECT_EQ(RunGameControl::Inst, nullptr);
    EXPECT_EQ(RunMoveContral::Inst(), nullptr);
}

}  // namespace

namespace {

// With the four shipped tracks, runner levels 0..3 play them in order and the fifth level plays
// the first again; the arena stands at each track's reward area.
TEST_F(RunSceneTest, TheFifthLevelPlaysTheFirstShippedTrackAgain) {
    // SetUp replaced the list with the small test track; a default ResourcesConfig brings the
    // shipped names back.
    DataContral::Config.LVPrefabNameList = ResourcesConfig{}.LVPrefabNameList;
    ASSERT_EQ(DataContral::Config.LVPrefabNameList.size(), 4u);
    const char* expected[] = {"Track_1", "Track_2", "Track_3", "Track_4", "Track_1"};
    for (int level = 0; level < 5; ++level) {
        RunGameControl* control = LoadRun(level);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->Map);
        EXPECT_EQ(control->Map->gameObject()->name(), expected[level]) << "runner level " << level;
        EXPECT_FALSE(control->Doors.empty());
        const RewardArea* end = control->Map->gameObject()->GetComponentInChildren<RewardArea>(true);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(control->BossMap->position(), end->transform()->position());
    }
}

}  // namespace

#include "game/PlaySceneFixture.h"

#include "engine/Joystick.h"
#include "game/PlayerMoveContral.h"

namespace {

using PlaySceneMapsTest = PlaySceneTest;

// On every level map the slime leaves its start when steered, at the frame step of windowed play:
// nothing under the start (a flat decoration with a collider, say) may hold it.
TEST_F(PlaySceneMapsTest, OnEveryLevelMapTheSteeredSlimeLeavesItsStart) {
    const auto& levels = DataContral::ExcleData().m_LevelData;
    for (int map = 0; map < 5; ++map) {
        SCOPED_TRACE("Map_" + std::to_string(map));
        int level = 0;
        while (level < static_cast<int>(levels.size()) && levels[static_cast<std::size_t>(level)].MapID != map) ++level;
        ASSERT_LT(level, static_cast<int>(levels.size())) << "a level plays the map";
        BaseGameControl::MapOverride = "Map/Map_" + std::to_string(map);
        ASSERT_NE(StartPlay(level), nullptr);
        const glm::vec3 start = Slime()->Pos();
        eng::Joystick* stick = PlayerMoveContral::Inst->joystick.get();
        ASSERT_NE(stick, nullptr);
        stick->SetValue({0.0f, 1.0f});
        Frames(120, 1.0 / 120);
        const glm::vec3 now = Slime()->Pos();
        EXPECT_GT(std::hypot(now.x - start.x, now.z - start.z), 0.5f * 0.3f * Slime()->Scale()) << "half its speed over a second";
        EXPECT_GT(now.y, -0.01f) << "not sunk into the floor";
        stick->Release();
    }
}

}  // namespace

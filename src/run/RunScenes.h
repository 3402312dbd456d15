#pragma once
#include <string_view>

namespace eng {
class Engine;
class Resources;
}  // namespace eng

// The runner's slime template: the slime's model, eat range and effects with RunPlayer and
// RunMoveContral on the root "RunPlayer", whose body sits on GameLayers::RunTrigger.
inline constexpr std::string_view RunPlayerTemplate{"RunGame/Player"};

// The runner scene "RunPlay": the camera rig in its running pose, the boss arena "BossMap" (with
// "BossList"), the unit pool "Pool", and the object "GameControl" with the runner's slime as its
// child "RunPlayer" and the RunGameControl, which loads the level's track "RunGame/Map/<name>".
void RegisterRunScene(eng::Engine& engine);

// The runner slime template (and the play scenes' templates it builds on), once.
void RegisterRunTemplates(eng::Resources& resources);

// The runner-trigger layer meets nothing but itself: the runner's body and the track objects
// sit there, so units lying on the track never set off a door, trap, belt or the end.
void SetRunTriggerLayer();

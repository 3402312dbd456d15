#pragma once

namespace eng {
class Engine;
}

// The play scenes "Play" (main mode) and "TutorialPlay" (the first game). Each builds the camera
// rig, the controller with the slime as its child "MainPlayer", the map, the unit pool "Pool",
// the joystick on a screen canvas and the lights; "Play" adds the boss arena "BossMap".
void RegisterGameScenes(eng::Engine& engine);

// What the boot scene makes at its creation, when missing: the templates, the frame hub,
// ToolManager, the three pool roots in their order and the panel root with its input module.
void EnsureBootServices();

// Makes what the boot scene owns when it is missing (the frame hub, ToolManager, the pool roots,
// the panel root with its input module, the sound service, the showcase rig) and registers the
// templates the play scenes use (maps, slime, bosses, clock, in-game screens, unit materials).
// Safe to call again: what exists is kept. The showcase rig reads the tables: call it after they
// are loaded.
void EnsurePersistentServices();

// What the main screen's start button does: opens the in-game HUD and starts the game.
void StartMainGame();

// Forgets what the play scenes leave in statics (the frame hub's lists, the pool fronts, the
// pickup hooks, the panel root and sound controller pointers, the map override), for test
// fixtures and benchmarks that build several games in one process.
void ResetGameStatics();

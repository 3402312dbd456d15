#pragma once
#include <nlohmann/json.hpp>

// Sections of the automation state dump about the running game; null when no game controller runs.
// "game": started, ended, result (null until ended), timer (the HUD's seconds left), bossStage,
// bossHealth (the boss panel's health fraction), mapUnits (the map's unit count), eaten (the
// slime's stock); parts whose owner is absent read null.
nlohmann::json GameStateSection();
// "player": SizeLV, CurrentEXP, MaxEXP, EatUnitNum, Scale, IsAttack (spitting), position [x, y, z].
nlohmann::json PlayerStateSection();

#pragma once
#include <nlohmann/json.hpp>

// The automation state's "track" section: the loaded runner track's doors (name, value, x, z,
// active, rewarded: the one of a pair the runner took, text and color "#rrggbb" of its board), traps (name, backNum, isTrap, armed:
// its trigger still on) and belts (name, speedMultiple, inside); null while no runner track is
// loaded.
nlohmann::json TrackStateSection();

#pragma once

// What eating a unit does: food feeds the slime, a slot box opens the reward reel.
enum class BaseUnitType { Food = 0, LaBaBox = 1 };

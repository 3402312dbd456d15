#pragma once

// Sides of a fight, kept for content that names them; nothing in the game acts on them.
enum class GroupType { Player = 0, Enemy = 1 };

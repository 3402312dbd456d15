#pragma once

// Who holds a captured target.
enum class AttackerType { None = 0, Player = 1, AI = 2 };

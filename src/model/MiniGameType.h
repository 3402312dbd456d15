#pragma once

// The side games.
enum class MiniGameType : int { Run = 0 };

#pragma once

// Kinds of characters, kept for content that names them; nothing in the game acts on them.
enum class UnitType { Player = 0, Soldier = 1, NormalEnemy = 2, SpecialEnemy = 3, Boss = 4, Box = 5, Build = 6 };

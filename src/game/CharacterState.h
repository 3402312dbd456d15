#pragma once

// What a character's animator shows, as its int parameter "State".
enum class CharacterState { Idle = 0, Attack = 1, Death = 2 };

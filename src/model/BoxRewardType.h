#pragma once

// What a slot-box reward gives: a speed, experience or time bonus for the running game, or coins.
enum class BoxRewardType : int { Speed = 0, EXP = 1, GameTime = 2, Coin = 3 };

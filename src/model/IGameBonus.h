#pragma once

// What a running game accepts from a box reward: the player body's temporary bonuses and extra
// seconds on the in-game timer. The game controller implements it while a game runs.
class IGameBonus {
public:
    virtual ~IGameBonus() = default;
    // Added to the temporary AddMoveSpeedScale / AddEXPScale bonus of the current game.
    virtual void AddMoveSpeedScale(float value) = 0;
    virtual void AddEXPScale(float value) = 0;
    virtual void AddGameTime(float seconds) = 0;
};

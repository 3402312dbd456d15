#pragma once

namespace eng {
class Engine;
}
class FrameLoop;

// The game played when there is no display: the bot plays the loaded play scene's game to its
// end and through the results, and what happens is printed on stdout, a line each: the level,
// the size level reached, the boss result and the coins credited.
class FallbackGame {
public:
    static constexpr double kGameCapSeconds = 600.0;   // a game that runs longer is cut off
    static constexpr double kRewardCapSeconds = 30.0;  // results that take longer pay nothing here

    FallbackGame(eng::Engine& engine, FrameLoop& loop) : engine_(engine), loop_(loop) {}

    // 0 once the game ended, 1 when it could not be played to its end.
    int Run();

private:
    eng::Engine& engine_;
    FrameLoop& loop_;
};

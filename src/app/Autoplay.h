#pragma once
#include "app/AutoplayRun.h"
#include "app/AutoplaySteer.h"

namespace eng {
class Engine;
}
class BaseGameControl;
class RunGameControl;

// The bot (--autoplay, the script's autoplay command). While on, it looks at the game once before
// every frame: it steers the slime through the scene's joystick (AutoplaySteer), declines the
// extra-time offer and the clock prompt through their close buttons, holds the fire button in the
// boss stage, makes the first tap of a game that waits for one, presses the main screen's Start
// while no game runs, dismisses the tutorial video once its OK shows and takes the results
// screen's plain reward once it can be taken. In the runner it presses the runner screen's Start,
// steers the run (AutoplayRun) and takes the runner results' button.
class Autoplay {
public:
    void Set(bool on);
    bool on() const { return on_; }

    // Before each frame while on.
    void Tick(eng::Engine& engine);

private:
    void AnswerPrompts();
    void AnswerScreens(const BaseGameControl& game);
    void AnswerRunScreens(const RunGameControl& game);
    // The first tap a tutorial game waits for: down now, up at the next tick.
    void FirstTap(eng::Engine& engine);

    bool on_ = false;
    bool tapDown_ = false;
    AutoplaySteer steer_;
    AutoplayRun run_;
};

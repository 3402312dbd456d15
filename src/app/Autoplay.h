#pragma once
#include "app/AutoplaySteer.h"

namespace eng {
class Engine;
}

// The bot (--autoplay, the script's autoplay command). While on, it looks at the game once before
// every frame: it steers the slime through the scene's joystick (AutoplaySteer), declines the
// extra-time offer and the clock prompt through their close buttons, holds the fire button in the
// boss stage and makes the first tap of a game that waits for one.
class Autoplay {
public:
    void Set(bool on);
    bool on() const { return on_; }

    // Before each frame while on.
    void Tick(eng::Engine& engine);
    const AutoplaySteer& steer() const { return steer_; }

private:
    void AnswerPrompts();
    // The first tap a tutorial game waits for: down now, up at the next tick.
    void FirstTap(eng::Engine& engine);

    bool on_ = false;
    bool tapDown_ = false;
    AutoplaySteer steer_;
};

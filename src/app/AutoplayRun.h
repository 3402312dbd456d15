#pragma once
#include "engine/Ref.h"

#include <vector>

namespace eng {
class Engine;
}
class BaseTrap;
class BaseUnit;
class RunGameControl;

// The bot's hands in the runner: once the run has started it keeps a finger on the screen and drags it so the slime heads for the best lateral position a few metres ahead: the
// door that adds the most (never one that would end the run), around traps still armed, through
// the food it can eat. At the boss stage it lifts the finger and holds the fire area.
class AutoplayRun {
public:
    static constexpr float kLookAhead = 16;  // metres ahead of the slime weighed
    static constexpr float kDoorWeight = 40;
    static constexpr float kTrapWeight = 160;
    static constexpr float kFoodWeight = 4;
    static constexpr float kDeath = 10000;  // a door or trap that would end the run
    static constexpr float kMargin = 0.4f;  // metres kept clear of a trigger the bot means to miss

    // One frame: the drag while the run goes on, the fire area held at the boss stage.
    void Tick(eng::Engine& engine, RunGameControl& game);
    // Lifts the finger if it is down.
    void Release(eng::Engine& engine);
    // The lateral position within the track the bot heads for now.
    float ChooseX(const RunGameControl& game);

private:
    void Begin(const RunGameControl& game);
    void Drag(eng::Engine& engine, float wantedX);

    eng::Ref<RunGameControl> game_;
    std::vector<eng::Ref<BaseTrap>> objects_;  // doors and traps of the track
    std::vector<eng::Ref<BaseUnit>> food_;
    bool down_ = false;
    float pointerX_ = 0;
};

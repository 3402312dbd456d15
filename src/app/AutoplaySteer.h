#pragma once
#include "engine/Ref.h"
#include "game/BaseGameControl.h"
#include "game/BaseUnit.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace eng {
class Joystick;
}
class BasePlayer;

// The bot's hands on the stick: it picks an edible unit (a food unit of the map the slime's size
// level allows, not yet eaten) a few times a second and pushes the stick towards it every frame.
// Among the few worth the most experience per metre of the way it prefers one whose straight
// path no bigger unit blocks and that has other food near it. A target it makes no headway on for
// a second is dropped for a while and the slime sidesteps, so it does not stay pressed against a
// bigger unit or a wall.
class AutoplaySteer {
public:
    static constexpr double kChooseSeconds = 0.25;  // how often the target is chosen again
    static constexpr double kStuckSeconds = 1.0;    // no headway for this long: stuck
    static constexpr double kChaseSeconds = 10.0;   // one target for this long: drop it
    static constexpr double kDropSeconds = 5.0;     // a dropped target is left alone this long,
    static constexpr double kDropMaxSeconds = 80.0; // twice as long each time again, up to this
    static constexpr double kDetourSeconds = 0.6;   // the sidestep after being stuck
    static constexpr int kCandidates = 8;           // units weighed closer per choice

    // One frame of steering of game's slime through stick, at now seconds of game time.
    void Steer(BaseGameControl& game, eng::Joystick& stick, double now);
    // The unit steered towards, or null.
    BaseUnit* target() const { return target_.get(); }
    // Eaten (its colliders closed), gone from the map, or never able to be bitten.
    static bool Eaten(const BaseUnit& unit);

private:
    struct Drop {
        eng::Ref<BaseUnit> unit;
        double until = 0;
        double seconds = 0;  // how long it was left alone the last time
    };
    // A new game: the map's food units, nothing chosen or dropped.
    void Begin(BaseGameControl& game);
    void Choose(const BasePlayer& slime, double now);
    bool Dropped(const BaseUnit* unit, double now) const;
    // Whether a unit bigger than the slime stands on the straight path to unit.
    bool Blocked(const BasePlayer& slime, const BaseUnit& unit) const;
    void WatchHeadway(const BasePlayer& slime, double now);

    eng::Ref<BaseGameControl> game_;
    std::vector<eng::Ref<BaseUnit>> units_;  // the map's food, eaten ones dropped as found
    eng::Ref<BaseUnit> target_;
    double nextChoice_ = 0;
    double chasedSince_ = 0;
    std::vector<Drop> drops_;
    // Headway: where the slime and its target were at the last look.
    double lookedAt_ = 0;
    glm::vec3 slimeWas_{0.0f}, targetWas_{0.0f};
    float distanceWas_ = 0;
    double detourUntil_ = -1;
    glm::vec2 detour_{0.0f};
    bool detourLeft_ = false;
};

#pragma once
#include "game/ActiveUnit.h"

// A person on a map: a wandering unit with one of four looks (children 1..4 of "Model"; child 0
// is shared by all), whose model is hidden while it is off screen. Its animator stops while
// unseen and keeps its state through the hiding.
class PersonUnit : public ActiveUnit {
public:
    static constexpr float kRunRange = 240;
    static constexpr int kLookCount = 4;

    bool IsShow = true;

    // Map kind "PersonUnit": a unit of the map whose "Model" holds the looks becomes a person.
    // Call before the first map is loaded.
    static void RegisterMapKind();

    void Awake() override;

protected:
    void OnUpdate() override;
};

#pragma once
#include "engine/GameObject.h"

namespace eng {
class Resources;
}  // namespace eng

// What the game screens' templates share.
class ScreenTemplates {
public:
    // The component a screen drives on one of its nodes: the one the template put there, or a
    // new one (templates cannot name game components).
    template <class T>
    static T* Widget(eng::GameObject& node) {
        if (T* existing = node.GetComponent<T>()) return existing;
        return node.AddComponent<T>();
    }
};

// Registers the game screens (the HUD, its prompts, the main screen, the loading, consent and
// service screens) from their layouts under the resource root, the ADPanel their videos open
// (over the plain layout a folder registration made), and the shapes they use.
void RegisterGameScreens(eng::Resources& resources);

#pragma once
#include "engine/GameObject.h"

namespace eng {
class Resources;
}  // namespace eng

// The templates of the game screens and the plain shapes their layouts are drawn with.
class ScreenTemplates {
public:
    // White shapes that images tint: "UI/RoundRect" (9-sliced), "UI/Circle", "UI/Ring",
    // "UI/Triangle" (pointing right, the play sign).
    static void RegisterSprites(eng::Resources& resources);

    // The component a screen drives on one of its nodes: the one the template put there, or a
    // new one (templates cannot name game components).
    template <class T>
    static T* Widget(eng::GameObject& node) {
        if (T* existing = node.GetComponent<T>()) return existing;
        return node.AddComponent<T>();
    }
};

// Registers GamePanel, DeathPanel, ClockPanel and BossPanel from their layouts under the resource
// root, the ADPanel their videos open (unless registered already), and the shapes they use.
void RegisterGameScreens(eng::Resources& resources);

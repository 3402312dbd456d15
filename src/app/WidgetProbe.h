#pragma once
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

// Finds the widgets scripts name as "Panel/Path" (the child path Path below the open panel whose
// type name is Panel; "Panel" alone is the panel's own object) and asks what a finger at a
// widget's centre would reach, through the same raycast the event system makes.
class WidgetProbe {
public:
    // Null, with the reason in *reason, when there is no such panel open or no such widget under it.
    static eng::Transform* Find(std::string_view panelPath, std::string* reason);
    // The screen point (pixels, origin bottom left) a tap on the widget goes to: its centre.
    // Nothing, with the reason, when a finger there would not reach it: not active, not
    // interactable, off the screen, nothing there takes the pointer, or covered by another object.
    static std::optional<glm::vec2> TapPoint(const eng::Transform& widget, std::string* reason);
    // The text the widget shows: its own Text, else the first Text below it (inactive ones too).
    static eng::Text* TextOf(const eng::Transform& widget);
    // "Panel/Path" for an object below an open panel, else its path from its scene root.
    static std::string Describe(const eng::GameObject& object);
};

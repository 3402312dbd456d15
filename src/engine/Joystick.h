#pragma once
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <glm/glm.hpp>

namespace eng {

class RectTransform;

// The on-screen stick. Its object is the touch area (give it a raycast target image, clear if
// need be); the background ring holds the handle. Pushing the handle from the ring's centre
// gives a vector of that length over the ring's radius, at most 1 (so each component is within
// -1..1 and a half-pushed stick gives half); releasing gives zero. A floating stick moves its
// ring to where the finger comes down and back when it lifts. Without a finger, the arrow keys
// and WASD push it all the way. onValueChanged reports each new vector.
//
// Hiding deactivates the object, so a hidden stick reports nothing. SetValue and Release drive
// it as a finger would (automation scripts).
class Joystick : public Component, public PointerHandler {
public:
    enum class Mode : std::uint8_t { Fixed, Floating };

    Joystick() = default;
    Joystick(const Joystick& other);

    Mode mode = Mode::Floating;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1.0f;  // handle travel in ring radii
    float deadZone = 0.0f;     // shorter pushes count as none
    Signal<glm::vec2> onValueChanged;

    glm::vec2 value() const { return value_; }
    // A finger or a script holds it.
    bool isHeld() const { return touched_ || scripted_; }
    bool visible() const;
    void Show();
    // A held stick reports its release.
    void Hide();
    // As if a finger held the stick at v; the length is capped at 1.
    void SetValue(glm::vec2 v);
    // Lets go: zero (reported if it was not), handle centred, ring back in its place.
    void Release();
    void Recentre() { Release(); }

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnInstantiated(const CloneMap& map) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Apply(glm::vec2 v);
    void FollowPointer(const PointerEventData& data);
    // Puts the ring back where it was before a floating press moved it.
    void ReturnRing();

    glm::vec2 value_{0.0f};
    glm::vec2 keys_{0.0f};
    glm::vec2 rest_{0.0f};  // the ring's anchored position at rest, while moved
    bool ringMoved_ = false;
    bool touched_ = false;
    bool scripted_ = false;
};

}  // namespace eng

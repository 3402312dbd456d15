/*
 * Turns finger, script and key input into one capped vector. All three sources end in Apply, which
 * places the handle and reports changes. A finger or a script holds the stick until Release, and
 * meanwhile Update ignores the keys. A floating press moves the ring first and only then measures
 * the finger against it.
 */
#include "engine/Joystick.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"

#include <algorithm>

namespace eng {
namespace {

glm::vec2 CapLength(glm::vec2 v) {
    const float len = glm::length(v);
    return len > 1.0f ? v / len : v;
}

}  // namespace

// Copies the settings only. The vector, the hold flags, the ring's rest place and the listeners
// start fresh, so a copy of a held stick is not held.
Joystick::Joystick(const Joystick& other)
    : Component(other),
      mode(other.mode),
      background(other.background),
      handle(other.handle),
      handleRange(other.handleRange),
      deadZone(other.deadZone) {}

// Until this runs, the copied references still name the original's ring and handle.
void Joystick::OnInstantiated(const CloneMap& map) {
    background = map.Map(background.get());
    handle = map.Map(handle.get());
}

bool Joystick::visible() const { return gameObject()->activeSelf(); }

void Joystick::Show() { gameObject()->SetActive(true); }

void Joystick::Hide() {
    // Released before deactivation, so listeners hear the zero while the object is still active.
    Release();
    gameObject()->SetActive(false);
}

// A stick that goes away while held is let go.
void Joystick::OnDisable() { Release(); }

void Joystick::ReturnRing() {
    if (RectTransform* bg = background.get(); bg && ringMoved_) bg->set_anchoredPosition(rest_);
    ringMoved_ = false;
}

void Joystick::SetValue(glm::vec2 v) {
    // The hold lasts until Release or until a finger press clears it.
    scripted_ = true;
    Apply(glm::clamp(v, glm::vec2(-1.0f), glm::vec2(1.0f)));
}

void Joystick::Release() {
    scripted_ = touched_ = false;
    keys_ = glm::vec2(0.0f);
    ReturnRing();
    Apply(glm::vec2(0.0f));
}

void Joystick::Apply(glm::vec2 v) {
    v = CapLength(v);
    // Values past the dead zone are not rescaled: with 0.2, a push of 0.19 gives 0 and one of 0.21
    // stays 0.21.
    if (glm::length(v) < deadZone) v = glm::vec2(0.0f);
    if (RectTransform* h = handle.get()) {
        // A ring 200 wide has radius 100, so a push of 0.5 at range 1 puts the handle 50 from its
        // anchor.
        const float radius = background ? background->rect().width * 0.5f : 0.0f;
        h->set_anchoredPosition(v * radius * handleRange);
    }
    if (v == value_) return;
    // Stored before the call, so a listener that reads value() sees the new vector.
    value_ = v;
    onValueChanged.Invoke(value_);
}

bool Joystick::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::InitializePotentialDrag ||
           type == PointerEventType::Drag;
}

void Joystick::OnPointer(PointerEventType type, PointerEventData& data) {
    switch (type) {
    case PointerEventType::Down: {
        touched_ = true;
        scripted_ = false;
        RectTransform* bg = background.get();
        const auto* area = dynamic_cast<const RectTransform*>(bg ? bg->parent() : nullptr);
        glm::vec2 local;
        if (mode == Mode::Floating && area &&
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, data.pressEventCamera, local)) {
            // A second press before the release must not take the moved place for the rest place.
            if (!ringMoved_) rest_ = bg->anchoredPosition();
            ringMoved_ = true;
            // The ring's anchored position is its pivot's offset from its anchor reference.
            bg->set_anchoredPosition(bg->anchoredPosition() + local - glm::vec2(bg->localPosition()));
        }
        FollowPointer(data);
        break;
    }
    case PointerEventType::InitializePotentialDrag: data.useDragThreshold = false; break;
    case PointerEventType::Drag:
        if (touched_) FollowPointer(data);
        break;
    case PointerEventType::Up:
        // An Up with no press before it is ignored, so it cannot end a scripted hold.
        if (touched_) Release();
        break;
    default: break;
    }
}

void Joystick::FollowPointer(const PointerEventData& data) {
    const RectTransform* bg = background.get();
    glm::vec2 local;
    if (!bg || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*bg, data.position, data.pressEventCamera, local)) return;
    const float radius = bg->rect().width * 0.5f;
    if (radius <= 0.0f) return;
    // From the ring's centre, which need not be its pivot.
    Apply((local - bg->rect().center()) / radius);
}

void Joystick::Update() {
    if (touched_ || scripted_) return;
    const Input& in = Engine::Get().input();
    auto held = [&in](const char* a, const char* b) { return in.GetKey(a) || in.GetKey(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out. Right and up give (1, 1), which Apply shortens to about (0.71,
    // 0.71).
    const glm::vec2 k(held("right", "d") - held("left", "a"), held("up", "w") - held("down", "s"));
    // Release zeroes keys_, so a key still down when the finger lifts counts as a change and
    // pushes the stick again.
    if (k == keys_) return;
    keys_ = k;
    Apply(k);
}

}  // namespace eng

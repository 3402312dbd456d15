#include "engine/EventSystem.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GuiSystem.h"
#include "engine/Selectable.h"

#include <algorithm>

namespace eng {
namespace {

// The live pointer handlers of an object that take this kind of event.
template <class F>
void ForEachHandler(GameObject* go, PointerEventType type, F&& f) {
    const auto& comps = go->components();
    // By index: a handler may add components.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && h->TakesPointer(type)) f(*h);
    }
}

bool Takes(GameObject* go, PointerEventType type) {
    bool any = false;
    ForEachHandler(go, type, [&](PointerHandler&) { any = true; });
    return any;
}

// The first object from go upwards with a handler for this kind of event.
GameObject* FindTarget(GameObject* go, PointerEventType type) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (Takes(t->gameObject(), type)) return t->gameObject();
    }
    return nullptr;
}

void Deliver(GameObject* target, PointerEventType type, PointerEventData& data) {
    if (!target || !target->activeInHierarchy()) return;
    ForEachHandler(target, type, [&](PointerHandler& h) { h.OnPointer(type, data); });
}

GameObject* SelectableAbove(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (const auto* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    GuiSystem* gui = GuiSystem::Find();
    return gui ? gui->eventSystem() : nullptr;
}

void EventSystem::OnEnable() { GuiSystem::Get().Add(this); }

void EventSystem::OnDisable() {
    GuiSystem::Get().Remove(this);
    enter_.reset();
    press_.reset();
    drag_.reset();
    hovered_.clear();
    pressing_ = dragging_ = false;
}

GameObject* EventSystem::Raycast(glm::vec2 screen, const Camera** camera) {
    hits_.clear();
    for (const GraphicRaycaster* r : GuiSystem::Get().raycasters()) r->Raycast(screen, hits_);
    const GraphicRaycaster::Hit* best = nullptr;
    for (const auto& h : hits_) {
        if (!best || GraphicRaycaster::InFront(h, *best)) best = &h;
    }
    if (camera) *camera = best ? best->camera : nullptr;
    return best ? best->graphic->gameObject() : nullptr;
}

PointerEventData EventSystem::MakeData() const {
    PointerEventData d;
    d.position = position_;
    d.delta = delta_;
    d.pressPosition = pressPosition_;
    d.pointerEnter = enter_.get();
    d.pointerPress = press_.get();
    d.pointerDrag = drag_.get();
    d.enterEventCamera = enterCamera_.get();
    d.pressEventCamera = pressCamera_.get();
    d.dragging = dragging_;
    d.eligibleForClick = eligibleForClick_;
    d.useDragThreshold = useDragThreshold_;
    return d;
}

void EventSystem::Update() {
    if (current() != this) return;
    const Input& in = Engine::Get().input();
    position_ = in.pointerPosition();
    delta_ = position_ - lastPosition_;
    const Camera* camera = nullptr;
    GameObject* over = Raycast(position_, &camera);
    enterCamera_ = camera;
    UpdateHover(over);

    // A press or drag whose object was hidden meanwhile is over: showing it again revives neither.
    if (GameObject* p = press_.get(); p && !p->activeInHierarchy()) {
        press_.reset();
        eligibleForClick_ = false;
    }
    if (GameObject* d = drag_.get(); d && !d->activeInHierarchy()) drag_.reset();

    const bool down = in.GetPointerDown(), up = in.GetPointerUp();
    // A press held from before ends first (a lift and a new press may share a frame) ...
    if (pressing_ && (up || !in.GetPointer())) Release(over);
    if (down) Press(over);
    if (pressing_) Drag();
    // ... and a tap that came down and up within this frame ends after its press.
    if (pressing_ && up && !in.GetPointer()) Release(over);
    lastPosition_ = position_;
}

void EventSystem::UpdateHover(GameObject* over) {
    if (over == enter_.get() && (over || hovered_.empty())) return;
    std::vector<GameObject*> chain;
    for (Transform* t = over ? over->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
    const std::vector<Ref<GameObject>> before = std::move(hovered_);
    hovered_.clear();
    enter_ = over;
    PointerEventData data = MakeData();
    // Exits from what the pointer left, enters into what it came over, deepest first.
    for (const Ref<GameObject>& h : before) {
        if (GameObject* go = h.get(); go && std::find(chain.begin(), chain.end(), go) == chain.end())
            Deliver(go, PointerEventType::Exit, data);
    }
    for (GameObject* go : chain) {
        hovered_.emplace_back(go);
        if (std::none_of(before.begin(), before.end(), [go](const Ref<GameObject>& h) { return h.get() == go; }))
            Deliver(go, PointerEventType::Enter, data);
    }
}

void EventSystem::Press(GameObject* over) {
    pressing_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    useDragThreshold_ = true;
    pressPosition_ = position_;
    pressCamera_ = enterCamera_;
    // Pressing anything but the selected object deselects it; a selectable pressed selects itself.
    if (SelectableAbove(over) != selected_.get()) selected_.reset();

    PointerEventData data = MakeData();
    GameObject* target = FindTarget(over, PointerEventType::Down);
    data.pointerPress = target;
    Deliver(target, PointerEventType::Down, data);
    // Something that takes clicks but not presses still gets its click.
    if (!target) target = FindTarget(over, PointerEventType::Click);
    press_ = target;
    drag_ = FindTarget(over, PointerEventType::Drag);
    if (GameObject* d = drag_.get()) {
        data = MakeData();
        Deliver(d, PointerEventType::InitializePotentialDrag, data);
        useDragThreshold_ = data.useDragThreshold;
    }
}

void EventSystem::Drag() {
    GameObject* target = drag_.get();
    if (!target || delta_ == glm::vec2(0.0f)) return;
    if (!dragging_) {
        if (useDragThreshold_ && glm::distance(position_, pressPosition_) < pixelDragThreshold) return;
        dragging_ = true;
        PointerEventData data = MakeData();
        Deliver(target, PointerEventType::BeginDrag, data);
        // The drag belongs to another object: the pressed one lets go and gets no click.
        if (press_.get() != target) {
            data = MakeData();
            Deliver(press_.get(), PointerEventType::Up, data);
            press_.reset();
            eligibleForClick_ = false;
        }
    }
    PointerEventData data = MakeData();
    Deliver(drag_.get(), PointerEventType::Drag, data);
}

void EventSystem::Release(GameObject* over) {
    PointerEventData data = MakeData();
    GameObject* pressed = press_.get();
    Deliver(pressed, PointerEventType::Up, data);
    if (pressed && eligibleForClick_ && FindTarget(over, PointerEventType::Click) == pressed) {
        data = MakeData();
        Deliver(pressed, PointerEventType::Click, data);
    }
    if (dragging_) {
        data = MakeData();
        Deliver(drag_.get(), PointerEventType::EndDrag, data);
    }
    press_.reset();
    drag_.reset();
    pressing_ = dragging_ = false;
}

}  // namespace eng

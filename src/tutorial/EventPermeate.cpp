/*
 * Decides whether a tap on the overlay belongs to the tutorial's target and, if so, replays it
 * there. OnPointer drops anything but a click over the target; ClickTarget then runs the click
 * handlers on the target object itself and finally ClickCB. TutorialPanel sets target and ClickCB,
 * and its TapTarget calls ClickTarget directly, without the position check.
 */
#include "tutorial/EventPermeate.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/GuiSystem.h"
#include "engine/Selectable.h"

#include <algorithm>
#include <utility>
#include <vector>

bool EventPermeate::IsOverTarget(glm::vec2 screen) const {
    const eng::GameObject* wanted = target.get();
    eng::GuiSystem* gui = eng::GuiSystem::Find();
    if (!wanted || !gui) return false;
    std::vector<eng::GraphicRaycaster::Hit> hits;
    for (const eng::GraphicRaycaster* r : gui->raycasters()) r->Raycast(screen, hits);
    // A hit at any depth counts, not just the topmost. Only a graphic on the target object itself
    // matches; one on a child does not.
    return std::any_of(hits.begin(), hits.end(), [wanted](const eng::GraphicRaycaster::Hit& h) {
        return h.graphic && h.graphic->gameObject() == wanted;
    });
}

void EventPermeate::OnPointer(eng::PointerEventType type, eng::PointerEventData& data) {
    if (type != eng::PointerEventType::Click || !IsOverTarget(data.position)) return;
    ClickTarget(data);
}

void EventPermeate::ClickTarget(eng::PointerEventData& data) {
    eng::GameObject* go = target.get();
    if (!go || !go->activeInHierarchy()) return;
    // The lesson's tap always reaches the target, also one greyed out for ordinary taps (the
    // extra-time button while no video is loaded); it is greyed again afterwards.
    eng::Ref<eng::Selectable> selectable = go->GetComponent<eng::Selectable>();
    const bool raised = selectable && !selectable->interactable();
    if (raised) selectable->set_interactable(true);
    const auto& comps = go->components();
    // By index: a handler may add components.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        eng::Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<eng::PointerHandler*>(c); h && h->TakesPointer(eng::PointerEventType::Click)) {
            h->OnPointer(eng::PointerEventType::Click, data);
        }
    }
    // The reference is tested again because the handlers have run since it was fetched.
    if (raised && selectable) selectable->set_interactable(false);
    // ClickCB is emptied before the call, so the callback can store a new one without losing it.
    if (std::function<void()> cb = std::exchange(ClickCB, nullptr)) cb();
}

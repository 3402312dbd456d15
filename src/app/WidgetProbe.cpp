#include "app/WidgetProbe.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/PointerHandler.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "ui/BasePanel.h"
#include "ui/UIRoot.h"

#include <fmt/core.h>

namespace {

// The path from `from` (exclusive) down to `to`; empty when they are the same.
std::string PathBelow(const eng::Transform* from, const eng::Transform* to) {
    std::string path;
    for (const eng::Transform* t = to; t && t != from; t = t->parent()) {
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    }
    return path;
}

// The object a press at `from` goes to, as the event system finds it: the first from it upwards
// with a live handler for presses or clicks.
const eng::GameObject* PressTarget(const eng::Transform* from) {
    for (const eng::Transform* t = from; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            const auto* h = dynamic_cast<const eng::PointerHandler*>(c.get());
            if (h && c->isActiveAndEnabled() &&
                (h->TakesPointer(eng::PointerEventType::Down) || h->TakesPointer(eng::PointerEventType::Click)))
                return t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

eng::Transform* WidgetProbe::Find(std::string_view panelPath, std::string* reason) {
    const std::size_t slash = panelPath.find('/');
    const std::string_view panelName = panelPath.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? std::string_view() : panelPath.substr(slash + 1);
    BasePanel* panel = UIRoot::Inst ? UIRoot::Inst->FindByTypeName(panelName) : nullptr;
    if (!panel) {
        *reason = UIRoot::Inst ? fmt::format("no open panel {}", panelName) : std::string("no panel root (UIRoot) in this scene");
        return nullptr;
    }
    if (path.empty()) return panel->transform();
    eng::Transform* widget = panel->transform()->Find(path);
    if (!widget) *reason = fmt::format("no widget {} under {}", path, panelName);
    return widget;
}

std::optional<glm::vec2> WidgetProbe::TapPoint(const eng::Transform& widget, std::string* reason) {
    const eng::GameObject& object = *widget.gameObject();
    if (!object.activeInHierarchy()) {
        *reason = "not active";
        return std::nullopt;
    }
    // The widget's own control, or the one it is part of (the label of a button).
    const BasePanel* panel = object.GetComponentInParent<BasePanel>();
    for (const eng::Transform* t = &widget; t; t = t->parent()) {
        if (const auto* s = t->gameObject()->GetComponent<eng::Selectable>()) {
            if (!s->IsInteractable()) {
                *reason = t == &widget ? std::string("not interactable") : "not interactable (" + Describe(*t->gameObject()) + ")";
                return std::nullopt;
            }
            break;
        }
        if (panel && t == panel->transform()) break;
    }
    const auto* rect = dynamic_cast<const eng::RectTransform*>(&widget);
    if (!rect) {
        *reason = "is no GUI widget (it has no RectTransform)";
        return std::nullopt;
    }
    const glm::vec2 centre = eng::RectTransformUtility::ScreenCenter(*rect);
    const eng::Engine& engine = eng::Engine::Get();
    if (!(centre.x >= 0 && centre.y >= 0 && centre.x < engine.screenWidth() && centre.y < engine.screenHeight())) {
        *reason = fmt::format("its centre ({:.0f}, {:.0f}) is off the {}x{} screen", centre.x, centre.y, engine.screenWidth(),
                              engine.screenHeight());
        return std::nullopt;
    }
    eng::EventSystem* events = eng::EventSystem::current();
    if (!events) {
        *reason = "no event system in the scene takes the pointer";
        return std::nullopt;
    }
    const eng::GameObject* hit = events->Raycast(centre);
    if (!hit) {
        *reason = "nothing at its centre takes the pointer";
        return std::nullopt;
    }
    // A hit below the widget passes the press up to it. A hit on something the widget sits in
    // (a button's label taking no pointer itself) is fine only while the press still goes where
    // one on the widget would: a button without a raycast target over its plate gets nothing.
    const eng::Transform* at = hit->transform();
    if (at != &widget && !at->IsChildOf(&widget)) {
        if (!widget.IsChildOf(at)) {
            *reason = "covered by " + Describe(*hit);
            return std::nullopt;
        }
        if (PressTarget(at) != PressTarget(&widget)) {
            *reason = "takes no pointer at its centre: a press there goes to " + Describe(*hit) + " behind it";
            return std::nullopt;
        }
    }
    return centre;
}

eng::Text* WidgetProbe::TextOf(const eng::Transform& widget) {
    return widget.gameObject()->GetComponentInChildren<eng::Text>(true);
}

std::string WidgetProbe::Describe(const eng::GameObject& object) {
    if (const BasePanel* panel = object.GetComponentInParent<BasePanel>()) {
        const std::string below = PathBelow(panel->transform(), object.transform());
        const std::string name(panel->TypeName());
        return below.empty() ? name : name + "/" + below;
    }
    return PathBelow(nullptr, object.transform());
}

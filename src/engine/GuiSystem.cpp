/*
 * Holds three lists of plain pointers that take no ownership, so whatever is added must be removed
 * before it is destroyed. The lists live in an engine service, and the order of the canvas list
 * carries meaning, because IndexOf turns it into a number.
 */
#include "engine/GuiSystem.h"

#include "engine/Engine.h"
#include "engine/PointerList.h"

#include <algorithm>

namespace eng {

GuiSystem& GuiSystem::Get() { return Engine::Get().Service<GuiSystem>(); }

GuiSystem* GuiSystem::Find() {
    Engine* e = Engine::Current();
    return e ? e->FindService<GuiSystem>() : nullptr;
}

void GuiSystem::Add(Canvas* canvas) { AddOnce(canvases_, canvas); }
void GuiSystem::Remove(Canvas* canvas) { RemoveItem(canvases_, canvas); }

// An index holds only until the list changes, so look it up afresh.
int GuiSystem::IndexOf(const Canvas* canvas) const {
    const auto it = std::find(canvases_.begin(), canvases_.end(), canvas);
    return it == canvases_.end() ? -1 : static_cast<int>(it - canvases_.begin());
}

void GuiSystem::Add(GraphicRaycaster* raycaster) { AddOnce(raycasters_, raycaster); }
void GuiSystem::Remove(GraphicRaycaster* raycaster) { RemoveItem(raycasters_, raycaster); }
void GuiSystem::Add(EventSystem* eventSystem) { AddOnce(eventSystems_, eventSystem); }
void GuiSystem::Remove(EventSystem* eventSystem) { RemoveItem(eventSystems_, eventSystem); }

}  // namespace eng

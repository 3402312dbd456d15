/*
 * Tracks pointer focus with a delayed exit: entering sets IsFocuse at once, while leaving queues
 * an action that clears it later.
 */
#include "ui/UIState.h"

#include "core/ToolManager.h"
#include "engine/Ref.h"

bool UIState::TakesPointer(eng::PointerEventType type) const {
    return type == eng::PointerEventType::Enter || type == eng::PointerEventType::Exit;
}

void UIState::OnPointer(eng::PointerEventType type, eng::PointerEventData& /*data*/) {
    ++changes_;
    if (type == eng::PointerEventType::Enter) {
        IsFocuse = true;
        return;
    }
    if (type != eng::PointerEventType::Exit) return;
    ToolManager::DoAction([self = eng::Ref<UIState>(this), exitAt = changes_] {
        // If the exit was change 2 and a new enter made it 3, the action does nothing. The
        // reference covers an element destroyed meanwhile.
        if (self && self->changes_ == exitAt) self->IsFocuse = false;
    });
}

/*
 * Answers whether UI is selected or touched, and turns a press on a selected button into feedback
 * through its ButtonHelper.
 */
#include "ui/UITool.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "present/ButtonHelper.h"

bool UITool::HasSelectObj() {
    eng::EventSystem* es = eng::EventSystem::current();
    return es && es->currentSelectedGameObject();
}

bool UITool::HasFocusedObj() {
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::Input& input = eng::Engine::Get().input();
    // Without a held pointer there is no raycast, so a mouse merely resting on a button does not
    // count.
    if (!es || !input.GetPointer()) return false;
    return es->Raycast(input.pointerPosition()) != nullptr;
}

void UITool::LateUpdate() {
    if (!eng::Engine::Get().input().GetPointerDown()) return;
    eng::EventSystem* es = eng::EventSystem::current();
    eng::GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    // Stored even when null, so a press that selects nothing clears the previous object.
    OBJ = selected;
    if (!selected) return;
    if (auto* helper = selected->GetComponent<ButtonHelper>()) {
        eng::Log::Info("UITool: pressed {}", selected->name());
        helper->Show();
    }
}

/*
 * Shows a number on a door that gives nothing on contact. After Init the door is off, with its
 * collider disabled and its colour grey, until the owner calls SetState(true).
 */
#include "run/OnlyNumDoor.h"

#include "core/GameExtension.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "run/Door.h"

void OnlyNumDoor::Awake() {
    TriggerItem::Awake();
    Num = GameExtension::Find<eng::Text>(transform(), "Num");
    DoorColor = GameExtension::Find<eng::Image>(transform(), "DoorColor");
}

void OnlyNumDoor::Init(int value) {
    Value = value;
    SetState(false);
    RefreshUI();
}

void OnlyNumDoor::SetState(bool state) {
    if (m_Collider) m_Collider->set_enabled(state);
    if (DoorColor) DoorColor->set_color(state ? Green : Red);
}

void OnlyNumDoor::RefreshUI() {
    if (Num) Num->set_text(Door::ValueText(Value));
}

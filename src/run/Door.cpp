/*
 * Runs a level-changing door from set-up to being taken. Awake finds the labels, Start begins the
 * sweep and paints the value, and CheckNearDoor links the partner once RunGameControl has filled
 * Doors. A contact then arrives through BaseTrap at Trigger, and Reward pays out and removes both
 * doors of the pair.
 */
#include "run/Door.h"

#include "core/GameExtension.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "present/AudioControl.h"
#include "run/RunGameControl.h"
#include "run/RunPlayer.h"

#include <cmath>
#include <cstdlib>

std::string Door::TypeName(BaseDoorType type) { return type == BaseDoorType::Level ? "等级" : ""; }

std::string Door::ValueText(int value) { return value > 0 ? "+" + std::to_string(value) : "-" + std::to_string(std::abs(value)); }

void Door::Awake() {
    BaseTrap::Awake();
    Num = GameExtension::Find<eng::Text>(transform(), "Num");
    Name = GameExtension::Find<eng::Text>(transform(), "Name");
    DoorColor = GameExtension::Find<eng::Image>(transform(), "DoorColor");
    InitZ = transform()->position().z;
}

void Door::Start() {
    if (IsMove) {
        GameExtension::SetX(transform(), MoveX);
        eng::DOMoveX(transform(), -MoveX, MoveTime).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (Name) Name->set_text(TypeName(DoorType));
    RefreshUI();
}

void Door::RefreshUI() {
    if (Num) Num->set_text(ValueText(Value));
    // Zero counts as a loss here, as it does for the sound in Reward.
    if (DoorColor) DoorColor->set_color(Value > 0 ? Green : Red);
}

void Door::CheckNearDoor() {
    const RunGameControl* control = RunGameControl::Inst;
    if (!control) return;
    const float z = transform()->position().z;
    for (const auto& entry : control->Doors) {
        Door* other = entry.get();
        // The limit is strict: doors at z 20 and 20.3 pair, 20 and 20.5 do not. If several match,
        // the last in the list wins.
        if (other && other != this && std::abs(other->transform()->position().z - z) < PairDistance) NearDoor = other;
    }
}

void Door::Trigger() {
    if (IsAD || taken_) return;
    Reward();
}

void Door::Reward() {
    taken_ = rewarded_ = true;
    // The partner is marked before anything is paid, so a contact with both doors at once is
    // rewarded once.
    if (Door* near = NearDoor.get()) near->taken_ = true;
    if (RunGameControl* control = RunGameControl::Inst; control && control->Player) {
        control->Player->AdjustLV(Value, 0);
        // The bar starts again at 0 even when the level stays, which no level change reports.
        control->Player->RefreshUI();
    }
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(Value <= 0 ? "减门" : "加门");
    Hide();
    if (Door* near = NearDoor.get()) near->Hide();
}

void Door::Hide() {
    TriggerItem::Hide();
    gameObject()->SetActive(false);
}

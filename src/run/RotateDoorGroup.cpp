/*
 * Flips both parts by 180 degrees about y whenever Right crosses the x recorded in Awake.
 */
#include "run/RotateDoorGroup.h"

#include "engine/Transform.h"

void RotateDoorGroup::Awake() {
    Right = transform()->Find("Right");
    Left = transform()->Find("Left");
    Tra = transform();
    InitX = transform()->position().x;
}

void RotateDoorGroup::Update() {
    if (!Right) return;
    // Nothing is written while the side matches IsForward; standing exactly on InitX counts as
    // forward.
    if (IsForward == (Right->position().x >= InitX)) return;
    IsForward = !IsForward;
    const glm::vec3 euler = IsForward ? glm::vec3(0.0f) : glm::vec3(0.0f, 180.0f, 0.0f);
    Right->set_localEulerAngles(euler);
    if (Left) Left->set_localEulerAngles(euler);
}

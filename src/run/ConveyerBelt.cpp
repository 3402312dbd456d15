/*
 * Scrolls the belt's texture every frame and writes the runner's shared speed multiplier on
 * contact. Awake must run first, since it finds the material and picks the scroll direction from
 * SpeedMultiple.
 */
#include "run/ConveyerBelt.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "run/RunMoveContral.h"

void ConveyerBelt::Awake() {
    TriggerItem::Awake();
    if (eng::Transform* plane = transform()->Find("Plane")) {
        if (auto* renderer = plane->gameObject()->GetComponent<eng::MeshRenderer>()) Plane = renderer->material();
    }
    // A multiplier of 0.5 gives 1; both 1 and 1.5 give -1.
    FX = SpeedMultiple < 1 ? 1 : -1;
}

void ConveyerBelt::Update() {
    TimeValue += eng::Time::deltaTime() * static_cast<float>(FX);
    if (Plane) Plane->SetTextureOffset("_MainTex", {0.0f, TimeValue});
}

void ConveyerBelt::OnRunnerEnter(eng::Collider* other) {
    TriggerItem::OnRunnerEnter(other);
    if (RunMoveContral* move = RunMoveContral::Inst()) move->SpeedMultiple = SpeedMultiple;
}

void ConveyerBelt::OnRunnerExit(eng::Collider* /*other*/) {
    // Leaving writes plain 1, not the value held before entering.
    if (RunMoveContral* move = RunMoveContral::Inst()) move->SpeedMultiple = 1;
}

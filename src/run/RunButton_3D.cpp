/*
 * Shows or hides a group of meshes by counting the colliders inside the zone. Only renderers are
 * switched, so the objects themselves stay active.
 */
#include "run/RunButton_3D.h"

#include "core/GameExtension.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"

void RunButton_3D::Start() { SetShown(false); }

void RunButton_3D::OnInstantiated(const eng::CloneMap& map) {
    // A clone's references are redirected from the template's objects to its own copies.
    for (auto& obj : OBJs) obj = map.Map(obj.get());
}

void RunButton_3D::OnTriggerEnter(eng::Collider* /*other*/) {
    if (inside_++ == 0) SetShown(true);
}

void RunButton_3D::OnTriggerExit(eng::Collider* /*other*/) {
    // With two colliders inside, the first exit leaves 1 and the meshes stay visible.
    if (inside_ > 0 && --inside_ == 0) SetShown(false);
}

void RunButton_3D::SetShown(bool shown) {
    for (const auto& obj : OBJs) {
        if (!obj) continue;
        GameExtension::ForEachDescendant(obj->gameObject(), [shown](eng::GameObject* go) {
            if (auto* r = go->GetComponent<eng::MeshRenderer>()) r->set_enabled(shown);
        });
    }
}

/*
 * Recolours the children at random when space goes down; an empty Colors ends the update early, so
 * the draw has something to pick from.
 */
#include "game/LightBlock.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

void LightBlock::Update() {
    eng::Engine& engine = eng::Engine::Get();
    if (Colors.empty() || !engine.input().GetKeyDown("space")) return;
    const int count = static_cast<int>(Colors.size());
    for (eng::Transform* child : transform()->children()) {
        // GetChild(0) below needs at least one child.
        if (child->childCount() == 0) continue;
        if (auto* renderer = child->GetChild(0)->gameObject()->GetComponent<eng::MeshRenderer>())
            renderer->set_sharedMaterial(Colors[static_cast<std::size_t>(engine.random().Range(0, count))]);
    }
}

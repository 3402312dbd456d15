/*
 * Sets the main texture's tiling along a track piece from its stretched length, once when it
 * wakes, so the "Cube/Cube" children must exist by then.
 */
#include "run/RunPlane.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"

void RunPlane::Awake() {
    eng::Transform* mesh = transform()->Find("Cube/Cube");
    Renderer = mesh ? mesh->gameObject()->GetComponent<eng::MeshRenderer>() : nullptr;
    if (!Renderer) {
        eng::Log::Warning("{}: no mesh renderer on Cube/Cube; its texture is not tiled", gameObject()->name());
        return;
    }
    const float cubeZ = transform()->Find("Cube")->localScale().z;
    // A piece 10 long gets -2.5: two and a half repeats, run backwards.
    const glm::vec2 scale(1.0f, transform()->localScale().z * cubeZ * -1.0f / TileLength);
    if (const auto& material = Renderer->material()) material->SetTextureScale("_MainTex", scale);
}

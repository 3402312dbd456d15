#include "engine/AnimatorCulling.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A box around what the renderer draws: the mesh bounds, a sprite's quad turned any way, or the
// object's position for renderers that build their geometry each frame (trails, particles).
void Bounds(const Renderer& r, glm::vec3& center, glm::vec3& size) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&r)) {
        mesh->WorldBounds(center, size);
        return;
    }
    center = r.transform()->position();
    size = glm::vec3(0.0f);
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&r)) {
        const glm::vec3 s = glm::abs(r.transform()->lossyScale());
        const glm::vec2 quad = sprite->size();
        size = glm::vec3(std::max(quad.x, quad.y) * std::max({s.x, s.y, s.z}));
    }
}

}  // namespace

void AnimatorCulling::Refresh() {
    const std::int64_t frame = Time::frameCount();
    if (frame == frame_) return;
    frame_ = frame;
    views_.clear();
    RenderSystem* rs = Engine::Get().FindService<RenderSystem>();
    if (!rs) return;
    for (const Camera* cam : rs->cameras()) views_.push_back({cam->CalculateFrustumPlanes(), cam->cullingMask});
}

bool AnimatorCulling::AnyRendererVisible(const GameObject& root) {
    Refresh();
    return !views_.empty() && Visible(root);
}

bool AnimatorCulling::Visible(const GameObject& object) const {
    if (!object.activeInHierarchy()) return false;
    const std::uint32_t layerBit = 1u << (static_cast<unsigned>(object.layer()) & 31u);
    for (const auto& c : object.components()) {
        const auto* r = dynamic_cast<const Renderer*>(c.get());
        if (!r || !r->isActiveAndEnabled()) continue;
        glm::vec3 center, size;
        Bounds(*r, center, size);
        for (const View& v : views_) {
            if ((v.cullingMask & layerBit) && Camera::TestPlanesAABB(v.planes, center, size)) return true;
        }
    }
    for (const Transform* child : object.transform()->children()) {
        if (Visible(*child->gameObject())) return true;
    }
    return false;
}

}  // namespace eng

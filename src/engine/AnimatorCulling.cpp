/*
 * Answers whether any renderer in a list gathered beforehand touches the frustum of a camera that
 * draws its layer. Collect walks a hierarchy and records each renderer with its kind, so the
 * repeated test needs no type lookups. AnyVisible then brings the list of camera views up to date,
 * at most once per frame number, and tests boxes against it until one hits. A camera that moves
 * after the first query of a frame is therefore seen at its new place from the next frame on.
 */
#include "engine/AnimatorCulling.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {

enum Kind : std::uint8_t { kPoint, kMesh, kSprite };

// A box around what the renderer draws: the mesh bounds, a sprite's quad turned any way, or the
// object's position for renderers that build their geometry each frame (trails, particles).
void Bounds(const Renderer& r, std::uint8_t kind, glm::vec3& center, glm::vec3& size) {
    if (kind == kMesh) {
        static_cast<const MeshRenderer&>(r).WorldBounds(center, size);
        return;
    }
    center = r.transform()->position();
    size = glm::vec3(0.0f);
    if (kind == kSprite) {
        const glm::vec3 s = glm::abs(r.transform()->lossyScale());
        const glm::vec2 quad = static_cast<const SpriteRenderer&>(r).size();
        size = glm::vec3(std::max(quad.x, quad.y) * std::max({s.x, s.y, s.z}));
    }
}

}  // namespace

struct AnimatorCulling::View {
    std::array<Plane, 6> planes;
    std::uint32_t cullingMask = 0;
};

AnimatorCulling::AnimatorCulling() = default;
AnimatorCulling::~AnimatorCulling() = default;

void AnimatorCulling::Collect(const GameObject& root, std::vector<Watched>& out) {
    for (const auto& c : root.components()) {
        auto* r = dynamic_cast<Renderer*>(c.get());
        if (!r) continue;
        // Bounds picks its static_cast by this value, so it must match the real type. A renderer
        // that is neither a mesh nor a sprite becomes a point.
        const std::uint8_t kind = dynamic_cast<MeshRenderer*>(r) ? kMesh : dynamic_cast<SpriteRenderer*>(r) ? kSprite : kPoint;
        out.push_back({r, kind});
    }
    for (const Transform* child : root.transform()->children()) Collect(*child->gameObject(), out);
}

void AnimatorCulling::Refresh() {
    const std::int64_t frame = Time::frameCount();
    if (frame == frame_) return;
    frame_ = frame;
    views_.clear();
    RenderSystem* rs = Engine::Get().FindService<RenderSystem>();
    // Without a render system the views stay empty, so AnyVisible returns false for every list.
    if (!rs) return;
    for (const Camera* cam : rs->cameras()) views_.push_back({cam->CalculateFrustumPlanes(), cam->cullingMask});
}

bool AnimatorCulling::AnyVisible(const std::vector<Watched>& renderers) {
    Refresh();
    for (const Watched& w : renderers) {
        const Renderer* r = w.renderer.get();
        if (!r || !r->isActiveAndEnabled()) continue;
        // The mask keeps the shift within 0 to 31, since shifting a 32-bit value further is
        // undefined.
        const std::uint32_t layerBit = 1u << (static_cast<unsigned>(r->gameObject()->layer()) & 31u);
        glm::vec3 center, size;
        Bounds(*r, w.kind, center, size);
        for (const View& v : views_) {
            if ((v.cullingMask & layerBit) && Camera::TestPlanesAABB(v.planes, center, size)) return true;
        }
    }
    return false;
}

}  // namespace eng

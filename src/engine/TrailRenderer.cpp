/*
 * Samples the object's position into a queue, oldest first, and draws the queue as a camera-facing
 * ribbon. LateUpdate drops aged points from the front and adds new ones at the back; Draw turns
 * each point into two vertices and joins neighbours with triangles.
 */
#include "engine/TrailRenderer.h"

#include "engine/RenderQueue.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace eng {

void TrailRenderer::OnDisable() {
    // Without this, re-enabling elsewhere would join the old points to the new place.
    points_.clear();
    Renderer::OnDisable();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    const glm::vec3 p = transform()->position();
    // With the default distance of 0.1, a move of 0.05 adds no point; the distance is measured
    // from the last stored point, so slow moves add up.
    if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance) points_.push_back({p, now});
}

void TrailRenderer::Draw(RenderQueue& queue, const Camera& /*camera*/) {
    const double now = Time::time();
    // Between samples the ribbon still reaches the object itself.
    const glm::vec3 head = transform()->position();
    const bool withHead = !points_.empty() && glm::distance(points_.back().position, head) > 1e-4f;
    // The head is a temporary point; both ways out below must pop it, or Draw would change the
    // sampled trail.
    if (withHead) points_.push_back({head, now});
    if (points_.size() < 2) {
        if (withHead) points_.pop_back();
        return;
    }
    plat::DynamicBatch& b = queue.Dynamic(DrawMaterial());
    const glm::vec3 eye = queue.cameraPosition();
    const auto base = static_cast<std::uint32_t>(b.vertices.size());
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& p = points_[i].position;
        // The direction runs from the previous to the next point, clamped at the ends, where it
        // spans one segment.
        const glm::vec3 along = points_[std::min(i + 1, n - 1)].position - points_[i > 0 ? i - 1 : 0].position;
        glm::vec3 side = glm::cross(along, eye - p);
        const float len = glm::length(side);
        // A zero cross product, as when the ribbon points at the eye, would divide by zero.
        side = len > 1e-6f ? side / len : glm::vec3(1, 0, 0);
        // 0 at the head, 1 where a point is about to age out.
        const float age = time > 0 ? static_cast<float>(std::clamp((now - points_[i].born) / time, 0.0, 1.0)) : 0.0f;
        const float width = glm::mix(startWidth, endWidth, age);
        const plat::Rgba8 c = ToRgba8(glm::mix(startColor, endColor, age));
        for (float s : {-0.5f, 0.5f}) {
            plat::Vertex v;
            v.position = p + side * (width * s);
            v.normal = glm::normalize(eye - p);
            v.uv = {static_cast<float>(i) / static_cast<float>(n - 1), s + 0.5f};
            v.color = c;
            b.vertices.push_back(v);
        }
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t a = base + i * 2;
        // Point i owns vertices 2i and 2i + 1, so three points give six vertices and four
        // triangles.
        b.indices.insert(b.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    if (withHead) points_.pop_back();
}

}  // namespace eng

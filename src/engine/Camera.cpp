/*
 * Converts between world points, screen pixels and rays for a perspective camera, and tests boxes
 * against its frustum. An enabled camera is registered with RenderSystem, whose list main
 * searches. Matrices and planes are worked out anew on each call from the transform and the public
 * fields, so there is no cache to refresh. ScreenPointToRay repeats the projection's geometry
 * without using its matrix, so the two must change together.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderSystem.h"
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

void Camera::OnEnable() { Engine::Get().Service<RenderSystem>().Add(this); }
void Camera::OnDisable() { Engine::Get().Service<RenderSystem>().Remove(this); }

Camera* Camera::main() {
    Engine* e = Engine::Current();
    RenderSystem* rs = e ? e->FindService<RenderSystem>() : nullptr;
    if (!rs) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : rs->cameras()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Engine::Get().screenWidth(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Engine::Get().screenHeight(); }
// At least 1 as the divisor avoids dividing by zero when the target has no height.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight())); }

glm::mat4 Camera::worldToCameraMatrix() const {
    // Rigid inverse of the camera pose, then z flipped: the world is left-handed, GL eye space is not.
    const Transform* t = transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The flip is applied after the inverse, so a point 5 units ahead gets eye z -5, the direction
    // glm::perspective expects. The transform's scale is left out of the pose.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * eye;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const glm::vec2 ndc(clip.x / w, clip.y / w);
    // Maps -1..1 to pixels: x 0 on a width of 1920 gives 960. A point behind the camera has a
    // negative z, which callers must check because x and y still come out as numbers.
    return {(ndc.x * 0.5f + 0.5f) * pixelWidth(), (ndc.y * 0.5f + 0.5f) * pixelHeight(), -eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    // screen.z is the distance along the view axis, so scale by the ray's forward part.
    const float along = glm::dot(ray.direction, transform()->forward());
    // A ray 60 degrees off the axis has a forward part of 0.5, so a depth of 10 lies 20 units
    // along it.
    return ray.origin + ray.direction * (screen.z / (along != 0.0f ? along : 1e-6f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const float ndcX = screen.x / pixelWidth() * 2.0f - 1.0f;
    const float ndcY = screen.y / pixelHeight() * 2.0f - 1.0f;
    // Half the view's height at distance 1. With 60 degrees it is about 0.577, so the top centre
    // pixel looks along forward + 0.577 * up.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const Transform* t = transform();
    const glm::vec3 dir = t->forward() + t->right() * (ndcX * tanHalf * aspect()) + t->up() * (ndcY * tanHalf);
    return {t->position(), glm::normalize(dir)};
}

std::array<Plane, 6> Camera::FrustumPlanes(const glm::mat4& m) {
    // Rows of the view-projection matrix combine into the six clip planes.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w, and likewise for y and z, so each sum or difference
    // with the w row is non-negative on the inner side.
    const glm::vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const float len = glm::length(glm::vec3(raw[i]));
        // Dividing all four numbers by the normal's length turns the distance into world units.
        planes[i] = {glm::vec3(raw[i]) / len, raw[i].w / len};
    }
    return planes;
}

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const { return FrustumPlanes(projectionMatrix() * worldToCameraMatrix()); }

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 e = size * 0.5f;
    for (const Plane& p : planes) {
        // How far the box reaches along the normal: half extents (1, 2, 3) and normal (0, 1, 0)
        // give 2.
        const float r = glm::dot(e, glm::abs(p.normal));
        // Rejects only a box wholly behind a single plane. One outside near a frustum corner can
        // still pass, so true means "may be visible".
        if (glm::dot(p.normal, center) + p.distance + r < 0.0f) return false;
    }
    return true;
}

}  // namespace eng

/*
 * Converts between screen pixels and points on a rectangle's plane. A screen point becomes a ray,
 * the ray is cut with the plane, and the hit is taken into the rectangle's own space for the
 * containment test, with a failure at any step passed up as false. The way back projects a world
 * point through a camera, or takes its x and y as pixels when there is none.
 */
#include "engine/RectTransformUtility.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <cmath>

namespace eng {
namespace {

// Overlay canvases live in pixel space; their ray comes straight into the screen.
Ray ScreenRay(glm::vec2 screen, const Camera* camera) {
    if (camera) return camera->ScreenPointToRay(screen);
    // Starting far back and running along +z, the ray has every plane with z above -100000 ahead
    // of it. Pixel (300, 200) meets an upright rectangle at z 0 with t = 100000 and keeps its x
    // and y.
    return {glm::vec3(screen, -1e5f), glm::vec3(0, 0, 1)};
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                               glm::vec3& world) {
    const Ray ray = ScreenRay(screen, camera);
    const glm::vec3 normal = rect.forward();
    const float along = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero below. The output is left
    // unset on this path.
    if (std::abs(along) < 1e-6f) return false;
    // The normal appears above and below the division, so its sign cancels and a rectangle facing
    // away is hit as well.
    const float t = glm::dot(rect.position() - ray.origin, normal) / along;
    if (t < 0.0f) return false;
    world = ray.origin + ray.direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                               glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = glm::vec2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

glm::vec2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
    // Without a canvas above it the rectangle is treated like an overlay one, with world units as
    // pixels.
    const Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    return WorldToScreenPoint(camera, rect.TransformPoint(glm::vec3(rect.rect().center(), 0.0f)));
}

bool RectTransformUtility::WorldToCanvasPoint(const Camera& worldCamera, const glm::vec3& world, const RectTransform& onPlane,
                                              const Camera* uiCamera, glm::vec3& out) {
    const glm::vec3 screen = worldCamera.WorldToScreenPoint(world);
    if (screen.z <= 0.0f) return false;
    return ScreenPointToWorldPointInRectangle(onPlane, glm::vec2(screen), uiCamera, out);
}

}  // namespace eng

#pragma once
#include <glm/glm.hpp>

namespace eng {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin bottom left), world points and rectangles. The
// camera is the one screen points meet the rectangle's canvas through (Canvas::eventCamera, or
// PointerEventData's cameras); null means an overlay canvas, whose world space is screen pixels.
class RectTransformUtility {
public:
    // Where the ray through a screen point meets the rectangle's plane, in world space and in the
    // rectangle's own space. False when the ray runs along the plane or away from it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera, glm::vec3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, const Camera* camera, glm::vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen, const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
    // The screen point at the middle of a rectangle, through its canvas's event camera.
    static glm::vec2 ScreenCenter(const RectTransform& rect);
    // A world point as worldCamera sees it, carried onto the plane of onPlane as uiCamera sees
    // it: where a tip over a world object goes. False when the point is behind worldCamera or
    // the ray misses the plane.
    static bool WorldToCanvasPoint(const Camera& worldCamera, const glm::vec3& world, const RectTransform& onPlane,
                                   const Camera* uiCamera, glm::vec3& out);
};

}  // namespace eng

/*
 * Finds the graphics of one canvas under a screen point and appends them to the caller's list.
 * Raycast turns the point into a world ray or a canvas position, carries it into each graphic's
 * own space and tests the rectangle there. Hits come out in drawing order, back to front, and
 * InFront is the comparison that ranks them across canvases.
 */
#include "engine/GraphicRaycaster.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GuiSystem.h"
#include "engine/RectTransform.h"

#include <cmath>
#include <tuple>

namespace eng {

void GraphicRaycaster::OnEnable() { GuiSystem::Get().Add(this); }
void GraphicRaycaster::OnDisable() { GuiSystem::Get().Remove(this); }

Canvas* GraphicRaycaster::canvas() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    return rt ? rt->canvas() : nullptr;
}

// Compares field by field, so a screen hit beats a world hit whatever their sorting orders.
// Between two screen hits order 5 beats order 3, and depth counts only when the canvas index ties
// too.
bool GraphicRaycaster::InFront(const Hit& a, const Hit& b) {
    return std::tie(a.onScreen, a.sortingOrder, a.canvasIndex, a.depth) > std::tie(b.onScreen, b.sortingOrder, b.canvasIndex, b.depth);
}

namespace {

// Where a ray meets the plane of a graphic whose matrix into the world is m, in its own space;
// false when the plane is behind the ray's origin or along it.
bool OnPlane(const glm::mat4& m, const Ray& ray, glm::vec2& local) {
    const glm::mat4 inv = glm::inverse(m);
    const glm::vec3 o(inv * glm::vec4(ray.origin, 1.0f)), d(inv * glm::vec4(ray.direction, 0.0f));
    if (std::abs(d.z) < 1e-9f) return false;
    // In local space the graphic lies on z = 0, so the ray is solved for that. With o.z = -6 and
    // d.z = 2, t is 3, ahead of the origin.
    const float t = -o.z / d.z;
    if (t < 0.0f) return false;
    local = glm::vec2(o + d * t);
    return true;
}

// Into a graphic's own space through the inverse of its flat matrix into canvas space.
bool OnFlat(const glm::mat4& m, glm::vec2 p, glm::vec2& local) {
    // Inverts the 2x2 part by its determinant after taking off the translation. With a = d = 2, b
    // = c = 0 and q = (6, 4), det is 4 and local is (3, 2). A graphic scaled to nothing has det 0
    // and cannot be hit.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    const glm::vec2 q = p - glm::vec2(m[3][0], m[3][1]);
    local = glm::vec2((d * q.x - b * q.y) / det, (a * q.y - c * q.x) / det);
    return true;
}

}  // namespace

void GraphicRaycaster::Raycast(glm::vec2 screen, std::vector<Hit>& hits) const {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Canvas* drawing = own->drawingCanvas();
    const bool world = drawing->isWorldSpace();
    Hit hit;
    hit.camera = own->eventCamera();
    if (world && !hit.camera) return;
    const std::vector<Canvas::Entry>& entries = drawing->CollectGraphics();
    if (entries.empty()) return;
    const Ray ray = world ? hit.camera->ScreenPointToRay(screen) : Ray{};
    const glm::vec2 p = world ? glm::vec2(0.0f) : drawing->ScreenToCanvas(screen);
    const glm::vec3 viewer = world ? ray.direction : drawing->rootCanvas()->transform()->forward();
    hit.onScreen = !world;
    hit.sortingOrder = drawing->sortingOrder();
    hit.canvasIndex = GuiSystem::Get().IndexOf(drawing);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Canvas::Entry& e = entries[i];
        // The drawing canvas may list graphics of other canvases too; each raycaster answers only
        // for its own.
        if (e.canvas != own || !e.graphic->raycastTarget) continue;
        if (!(blockingMask & LayerBit(e.graphic->gameObject()->layer()))) continue;
        // World canvases do not clip (their drawing does not either).
        if (!world && e.clip >= 0 && !drawing->clips()[static_cast<std::size_t>(e.clip)].Contains(p)) continue;
        glm::vec2 local;
        if (!(world ? OnPlane(e.toCanvas, ray, local) : OnFlat(e.toCanvas, p, local))) continue;
        if (!e.rect->rect().Contains(local) || !e.graphic->Raycast(local)) continue;
        // Both vectors point away from the viewer when the graphic faces them, so a graphic turned
        // by 90 degrees or more gives 0 or less and is skipped.
        if (ignoreReversedGraphics && glm::dot(viewer, e.graphic->transform()->forward()) <= 0.0f) continue;
        hit.graphic = e.graphic;
        // The index in drawing order, so a graphic drawn later gets the greater depth.
        hit.depth = static_cast<int>(i);
        hits.push_back(hit);
    }
}

}  // namespace eng

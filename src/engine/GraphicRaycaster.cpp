#include "engine/GraphicRaycaster.h"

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

bool GraphicRaycaster::InFront(const Hit& a, const Hit& b) {
    return std::tie(a.sortingOrder, a.canvasIndex, a.depth) > std::tie(b.sortingOrder, b.canvasIndex, b.depth);
}

void GraphicRaycaster::Raycast(glm::vec2 screen, std::vector<Hit>& hits) const {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Canvas* drawing = own->drawingCanvas();
    const std::vector<Canvas::Entry>& entries = drawing->CollectGraphics();
    if (entries.empty()) return;
    const glm::vec2 p = drawing->ScreenToCanvas(screen);
    const glm::vec3 viewer = drawing->rootCanvas()->transform()->forward();
    Hit hit;
    hit.camera = own->eventCamera();
    hit.sortingOrder = drawing->sortingOrder();
    hit.canvasIndex = GuiSystem::Get().IndexOf(drawing);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Canvas::Entry& e = entries[i];
        if (e.canvas != own || !e.graphic->raycastTarget) continue;
        if (!(blockingMask & LayerBit(e.graphic->gameObject()->layer()))) continue;
        if (e.clip >= 0 && !drawing->clips()[static_cast<std::size_t>(e.clip)].Contains(p)) continue;
        // Into the graphic's own space through the inverse of its flat matrix.
        const glm::mat4& m = e.toCanvas;
        const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
        const float det = a * d - b * c;
        if (std::abs(det) < 1e-12f) continue;
        const glm::vec2 q = p - glm::vec2(m[3][0], m[3][1]);
        const glm::vec2 local((d * q.x - b * q.y) / det, (a * q.y - c * q.x) / det);
        if (!e.rect->rect().Contains(local) || !e.graphic->Raycast(local)) continue;
        if (ignoreReversedGraphics && glm::dot(viewer, e.graphic->transform()->forward()) <= 0.0f) continue;
        hit.graphic = e.graphic;
        hit.depth = static_cast<int>(i);
        hits.push_back(hit);
    }
}

}  // namespace eng

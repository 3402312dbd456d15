#pragma once
#include "engine/Color.h"
#include "platform/RenderTypes.h"
#include "platform/TextLayout.h"

#include <glm/glm.hpp>

namespace eng {

// Builds GUI geometry into a 2D layer: plain, 9-sliced and filled quads. Rectangles are
// (min x, min y, max x, max y) in the layer's space; uv rectangles likewise, (u0, v0, u1, v1),
// with uv (u0, v0) at the rectangle's min corner. Consecutive quads with the same texture and
// shine share one batch.
class Quads2D {
public:
    enum class Fill { Horizontal, Vertical, Radial360 };

    explicit Quads2D(plat::Layer2D& layer) : layer_(layer) {}

    void Quad(const glm::vec4& rect, const glm::vec4& uv, const Color& color, plat::TextureHandle texture = 0, bool shine = false);
    // border: left, bottom, right, top, both in layer units (for the rect) and as uv fractions.
    void Sliced(const glm::vec4& rect, const glm::vec4& uv, const glm::vec4& border, const glm::vec4& uvBorder, const Color& color,
                plat::TextureHandle texture = 0, bool shine = false);
    // amount 0..1. Horizontal and vertical fill from the min edge (origin 0) or the max edge
    // (origin 1); radial fills clockwise from the top when clockwise is set.
    void Filled(const glm::vec4& rect, const glm::vec4& uv, const Color& color, Fill method, float amount, int origin = 0,
                bool clockwise = true, plat::TextureHandle texture = 0, bool shine = false);

    // Laid-out text (y down from its box's top-left corner) with the box's top-left at topLeft in
    // this layer's y-up space; atlasSize is the glyph atlas's current size in pixels.
    void Glyphs(const plat::TextLayoutResult& text, glm::vec2 topLeft, plat::TextureHandle atlas, glm::vec2 atlasSize,
                float alpha = 1.0f);

private:
    plat::Batch2D& BatchFor(plat::TextureHandle texture, bool shine);
    void Triangle(const plat::Vertex2D& a, const plat::Vertex2D& b, const plat::Vertex2D& c, plat::TextureHandle texture, bool shine);

    plat::Layer2D& layer_;
};

}  // namespace eng

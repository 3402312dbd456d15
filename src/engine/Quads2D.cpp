/*
 * Turns rectangles, glyphs and radial fans into indexed triangles appended to one 2D layer.
 * Sliced, Glyphs and the straight fills cut their input into rectangles and pass them to Quad,
 * while the radial fill sends wedges to Triangle. Quad and Triangle both get their batch from
 * BatchFor and then raise its index count by what they appended. A batch covers one contiguous run
 * of indices, so index order is call order.
 */
#include "engine/Quads2D.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

plat::Vertex2D V(glm::vec2 p, glm::vec2 uv, plat::Rgba8 c) { return {p, uv, c}; }

// The uv at a point of the rectangle, by linear mapping.
glm::vec2 UvAt(const glm::vec4& rect, const glm::vec4& uv, glm::vec2 p) {
    // The floor on each divisor keeps a rectangle without width or height from dividing by zero.
    const glm::vec2 t((p.x - rect.x) / std::max(1e-6f, rect.z - rect.x), (p.y - rect.y) / std::max(1e-6f, rect.w - rect.y));
    return {glm::mix(uv.x, uv.z, t.x), glm::mix(uv.y, uv.w, t.y)};
}

}  // namespace

plat::Batch2D& Quads2D::BatchFor(plat::TextureHandle texture, bool shine) {
    auto& batches = layer_.batches;
    // Only the last batch is compared, so textures A, B, A give three batches; merging the third
    // into the first would break its contiguous run.
    if (batches.empty() || batches.back().texture != texture || batches.back().shine != shine) {
        plat::Batch2D b;
        b.texture = texture;
        b.shine = shine;
        // The run starts at the current end of the indices, so callers must fetch the batch before
        // they append.
        b.firstIndex = static_cast<std::uint32_t>(layer_.indices.size());
        batches.push_back(b);
    }
    return batches.back();
}

void Quads2D::Triangle(const plat::Vertex2D& a, const plat::Vertex2D& b, const plat::Vertex2D& c, plat::TextureHandle texture, bool shine) {
    plat::Batch2D& batch = BatchFor(texture, shine);
    // Indices count from the start of the layer's vertices, so the base is read before the insert.
    const auto base = static_cast<std::uint32_t>(layer_.vertices.size());
    layer_.vertices.insert(layer_.vertices.end(), {a, b, c});
    layer_.indices.insert(layer_.indices.end(), {base, base + 1, base + 2});
    batch.indexCount += 3;
}

void Quads2D::Quad(const glm::vec4& rect, const glm::vec4& uv, const Color& color, plat::TextureHandle texture, bool shine) {
    // Empty, inverted or fully transparent quads leave before BatchFor, so they add no geometry
    // and do not split a batch. Sliced relies on this for borders of zero.
    if (rect.z <= rect.x || rect.w <= rect.y || color.a <= 0.0f) return;
    plat::Batch2D& batch = BatchFor(texture, shine);
    const plat::Rgba8 c = ToRgba8(color);
    const auto base = static_cast<std::uint32_t>(layer_.vertices.size());
    layer_.vertices.insert(layer_.vertices.end(), {V({rect.x, rect.y}, {uv.x, uv.y}, c), V({rect.z, rect.y}, {uv.z, uv.y}, c),
                                                   V({rect.z, rect.w}, {uv.z, uv.w}, c), V({rect.x, rect.w}, {uv.x, uv.w}, c)});
    // The corners go round from the min corner, and the two triangles share the diagonal from
    // corner 0 to corner 2.
    layer_.indices.insert(layer_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batch.indexCount += 6;
}

void Quads2D::Glyphs(const plat::TextLayoutResult& text, glm::vec2 topLeft, plat::TextureHandle atlas, glm::vec2 atlasSize,
                     float alpha) {
    // Glyph uvs are in atlas pixels and are scaled to fractions here; the floor of one pixel
    // covers an atlas without a size.
    const glm::vec2 inv = 1.0f / glm::max(atlasSize, glm::vec2(1.0f));
    // Layout y runs down and layer y runs up, hence the subtraction: with topLeft.y at 100, a
    // glyph from y0 = 4 to y1 = 14 covers 86 to 96.
    for (const plat::GlyphQuad& g : text.quads) {
        Color c = FromRgba8(g.colour);
        c.a *= alpha;
        // The quad's min corner is its bottom-left, which is the glyph's bottom row (v1).
        Quad({topLeft.x + g.x0, topLeft.y - g.y1, topLeft.x + g.x1, topLeft.y - g.y0}, {g.u0 * inv.x, g.v1 * inv.y, g.u1 * inv.x, g.v0 * inv.y},
             c, atlas);
    }
}

void Quads2D::Sliced(const glm::vec4& rect, const glm::vec4& uv, const glm::vec4& border, const glm::vec4& uvBorder, const Color& color,
                     plat::TextureHandle texture, bool shine) {
    // Borders shrink evenly when the rectangle is smaller than they are.
    const float w = rect.z - rect.x, h = rect.w - rect.y;
    // Borders of 30 and 10 in a width of 20 get the scale 0.5 and become 15 and 5. The middle
    // column then has no width and Quad drops it.
    const float sx = border.x + border.z > w ? w / (border.x + border.z) : 1.0f;
    const float sy = border.y + border.w > h ? h / (border.y + border.w) : 1.0f;
    const float xs[4] = {rect.x, rect.x + border.x * sx, rect.z - border.z * sx, rect.z};
    const float ys[4] = {rect.y, rect.y + border.y * sy, rect.w - border.w * sy, rect.w};
    // The uv borders are not scaled along, so a squeezed corner still shows its whole part of the
    // texture, only smaller.
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.w - uvBorder.w, uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) Quad({xs[i], ys[j], xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]}, color, texture, shine);
}

void Quads2D::Filled(const glm::vec4& rect, const glm::vec4& uv, const Color& color, Fill method, float amount, int origin,
                     bool clockwise, plat::TextureHandle texture, bool shine) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Straight fills cut the rectangle and its uv alike, so the picture is revealed, not squeezed.
    // A width of 200 at amount 0.25 from origin 1 keeps the last 50 units and, for u from 0 to 1,
    // the part from 0.75 to 1.
    if (method != Fill::Radial360) {
        glm::vec4 r = rect;
        if (method == Fill::Horizontal) {
            const float cut = (rect.z - rect.x) * amount;
            if (origin == 0) r.z = rect.x + cut; else r.x = rect.z - cut;
        } else {
            const float cut = (rect.w - rect.y) * amount;
            if (origin == 0) r.w = rect.y + cut; else r.y = rect.w - cut;
        }
        const glm::vec2 a = UvAt(rect, uv, {r.x, r.y}), b = UvAt(rect, uv, {r.z, r.w});
        Quad(r, {a.x, a.y, b.x, b.y}, color, texture, shine);
        return;
    }
    // Radial: a fan from the centre, swept from the top, clipped to the rectangle.
    const glm::vec2 c((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f);
    const glm::vec2 half((rect.z - rect.x) * 0.5f, (rect.w - rect.y) * 0.5f);
    auto edge = [&](float angle) {
        // Point on the rectangle's edge in the direction measured from straight up.
        glm::vec2 d(std::sin(angle), std::cos(angle));
        if (!clockwise) d.x = -d.x;
        // Stretches the direction until it touches the nearer pair of sides. With half sizes 50
        // and 25 at 45 degrees, the vertical side limits it and the point lies 25 across and 25 up
        // from the centre.
        const float k = 1.0f / std::max(std::abs(d.x) / std::max(half.x, 1e-6f), std::abs(d.y) / std::max(half.y, 1e-6f));
        return c + d * k;
    };
    const plat::Rgba8 col = ToRgba8(color);
    // A full turn takes 32 wedges and a quarter takes 8, so a wedge spans at most 1/32 of a turn;
    // tiny amounts still get one.
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * 32.0f)));
    const float total = amount * glm::two_pi<float>();
    for (int i = 0; i < steps; ++i) {
        const glm::vec2 p0 = edge(total * static_cast<float>(i) / steps), p1 = edge(total * static_cast<float>(i + 1) / steps);
        Triangle(V(c, UvAt(rect, uv, c), col), V(p0, UvAt(rect, uv, p0), col), V(p1, UvAt(rect, uv, p1), col), texture, shine);
    }
}

}  // namespace eng

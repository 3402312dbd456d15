/*
 * Appends a sprite to a shared dynamic batch as four world-space vertices and six indices. Draw
 * skips sprites without a texture or outside the view, settles the material parameters, which pick
 * the batch, and then writes the quad. Flips swap texture coordinates, so the corners and their
 * winding stay the same.
 */
#include "engine/SpriteRenderer.h"

#include "engine/RenderQueue.h"
#include "engine/Transform.h"

namespace eng {
namespace {

const Material& DefaultSpriteMaterial() {
    static const Material m("Sprite", Material::Kind::Sprite);
    return m;
}

}  // namespace

glm::vec2 SpriteRenderer::size() const {
    if (!sprite) return glm::vec2(0.0f);
    return glm::vec2(sprite->rect().z, sprite->rect().w) / sprite->pixelsPerUnit();
}

void SpriteRenderer::Draw(RenderQueue& queue, const Camera& /*camera*/) {
    if (!sprite || !sprite->texture()) return;
    const glm::vec2 h = size() * 0.5f;
    const glm::mat4& m = transform()->localToWorldMatrix();
    const glm::vec3 center(m[3]);
    // The extent is the scaled full width plus full height on every axis, so it is at least the
    // quad's diagonal at any rotation: 2 by 1 gives 3.
    if (!queue.Visible(center, glm::vec3(glm::length(glm::vec3(m[0])) * h.x * 2 + glm::length(glm::vec3(m[1])) * h.y * 2))) return;

    // A material with its own texture keeps it; otherwise the sprite's texture is the main one.
    plat::MaterialParams params = queue.Params(sharedMaterial() ? *sharedMaterial() : DefaultSpriteMaterial());
    // params is a local copy, so filling in the texture leaves the shared material unchanged.
    if (!params.mainTexture) params.mainTexture = queue.TextureFor(*sprite->texture());
    params.kind = Material::Kind::Sprite;
    plat::DynamicBatch& b = queue.Dynamic(params);

    const auto& tex = *sprite->texture();
    const glm::vec4 r = sprite->rect();
    float u0 = r.x / tex.width(), u1 = (r.x + r.z) / tex.width();
    // Texture rows run top to bottom; the quad's top edge takes the rect's top row.
    float vTop = r.y / tex.height(), vBottom = (r.y + r.w) / tex.height();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const plat::Rgba8 c = ToRgba8(color);
    const glm::vec3 n = glm::normalize(glm::vec3(m * glm::vec4(0, 0, -1, 0)));
    const auto base = static_cast<std::uint32_t>(b.vertices.size());
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    const glm::vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    for (int i = 0; i < 4; ++i) {
        plat::Vertex v;
        v.position = glm::vec3(m * glm::vec4(corners[i], 0.0f, 1.0f));
        v.normal = n;
        v.uv = uvs[i];
        v.color = c;
        b.vertices.push_back(v);
    }
    // The batch may already hold other vertices, so indices start at base; both triangles share
    // the diagonal from corner 0 to 2.
    b.indices.insert(b.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

}  // namespace eng

/*
 * Collects shapes into one vertex and index list and turns the result into a Mesh. The shape
 * methods generate parts around the local origin: round sides come from Lathe, caps from Disc, and
 * boxes and flat faces are written out directly. AddPart then transforms and tints a part and
 * joins it to data_. TakeData and Build move the list out and leave the builder empty, so shapes
 * are added first. Generated triangles are wound so that their cross product points outwards,
 * which flat shading relies on.
 */
#include "engine/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace eng {
namespace {

plat::Vertex V(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    plat::Vertex v;
    v.position = p;
    v.normal = n;
    v.uv = uv;
    return v;
}

}  // namespace

void MeshBuilder::AddPart(plat::MeshData part, const Color& color, const glm::mat4& at) {
    // The inverse transpose keeps normals perpendicular under uneven scale, where at itself would
    // tilt them. It needs an invertible 3x3 part, so no axis of at may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(at)));
    // Part indices count from 0, so they are shifted past the vertices already stored: after one
    // box (24 vertices) the next part's index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(data_.vertices.size());
    for (plat::Vertex v : part.vertices) {
        v.position = glm::vec3(at * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        v.color = ToRgba8(FromRgba8(v.color) * color);
        data_.vertices.push_back(v);
    }
    // A mirroring matrix turns the winding inside out; flip it back so faces stay front-facing.
    const bool mirrored = glm::determinant(glm::mat3(at)) < 0.0f;
    // Swapping the last two corners reverses a triangle, so a scale of (-1, 1, 1) stores 0, 1, 2
    // as 0, 2, 1. One or two leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        data_.indices.push_back(base + part.indices[i]);
        data_.indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
        data_.indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
    }
}

MeshBuilder& MeshBuilder::Append(const plat::MeshData& part, const Color& color, const glm::mat4& at) {
    AddPart(part, color, at);
    return *this;
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& size, const Color& color, const glm::mat4& at) {
    plat::MeshData d;
    const glm::vec3 h = size * 0.5f;
    // Each face: normal, and two axes spanning it (u x v = normal, so triangles face outwards).
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const auto base = static_cast<std::uint32_t>(d.vertices.size());
        const glm::vec3 n = f[0], u = f[1], v = f[2];
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // The sum is a corner of a cube from -1 to 1, and h stretches it per axis. Faces share no
        // corners because each needs its own normal.
        for (int i = 0; i < 4; ++i) d.vertices.push_back(V((n + u * signs[i].x + v * signs[i].y) * h, n, uvs[i]));
        // Counter-clockwise seen from outside when u x v points along n; otherwise reversed.
        const bool ccw = glm::dot(glm::cross(u, v), n) > 0.0f;
        // For the +x face u x v is z x y = -x, so the dot product is -1 and b is used; 0, 2, 1
        // then winds around +x.
        const std::uint32_t a[6] = {0, 1, 2, 0, 2, 3}, b[6] = {0, 2, 1, 0, 3, 2};
        for (int i = 0; i < 6; ++i) d.indices.push_back(base + (ccw ? a[i] : b[i]));
    }
    AddPart(std::move(d), color, at);
    return *this;
}

void MeshBuilder::Lathe(const std::vector<glm::vec2>& profile, int segments, const Color& color, const glm::mat4& at) {
    // profile runs from the bottom (y low) to the top; rings of (radius, y).
    plat::MeshData d;
    segments = std::max(3, segments);
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        // Normals from the profile's slope, so cylinders, cones and spheres shade correctly.
        const glm::vec2 prev = profile[std::max(0, r - 1)], next = profile[std::min(rows - 1, r + 1)];
        const glm::vec2 tangent = next - prev;
        // The tangent turned by a quarter points away from the axis when the profile runs upwards:
        // a cone from (0.5, -0.5) to (0, 0.5) has tangent (-0.5, 1) and normal direction (1, 0.5).
        // Coincident neighbours fall back to straight out.
        glm::vec2 n2 = glm::length(tangent) > 0 ? glm::normalize(glm::vec2(tangent.y, -tangent.x)) : glm::vec2(1, 0);
        // One vertex more than segments: the last lies on the first but carries u = 1, so the
        // texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            const glm::vec3 p(profile[r].x * c, profile[r].y, profile[r].x * sn);
            const glm::vec3 n(n2.x * c, n2.y, n2.x * sn);
            // The division by rows - 1 needs a profile of at least two points.
            d.vertices.push_back(V(p, glm::normalize(n), {static_cast<float>(s) / segments, static_cast<float>(r) / (rows - 1)}));
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            // i2 and i3 lie above i0 and i1 on the next ring; i0, i2, i1 goes up and then round,
            // which faces away from the axis.
            const std::uint32_t i0 = r * stride + s, i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            d.indices.insert(d.indices.end(), {i0, i2, i1, i1, i2, i3});
        }
    }
    AddPart(std::move(d), color, at);
}

namespace {
// A flat disc facing up (or down), for caps of cylinders and cones.
plat::MeshData Disc(float radius, float y, bool up, int segments) {
    plat::MeshData d;
    const glm::vec3 n(0, up ? 1 : -1, 0);
    d.vertices.push_back(V({0, y, 0}, n, {0.5f, 0.5f}));
    for (int s = 0; s <= segments; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        d.vertices.push_back(V({radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
    }
    for (int s = 0; s < segments; ++s) {
        // Vertex 0 is the centre and the rim starts at 1. Increasing angle turns from +x to +z,
        // hence the swapped order for a disc facing up.
        const auto a = static_cast<std::uint32_t>(s + 1), b = static_cast<std::uint32_t>(s + 2);
        if (up)
            d.indices.insert(d.indices.end(), {0, b, a});
        else
            d.indices.insert(d.indices.end(), {0, a, b});
    }
    return d;
}
}  // namespace

MeshBuilder& MeshBuilder::Sphere(float radius, const Color& color, const glm::mat4& at, int segments, int rings) {
    std::vector<glm::vec2> profile;
    rings = std::max(2, rings);
    for (int r = 0; r <= rings; ++r) {
        const float a = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        profile.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    Lathe(profile, segments, color, at);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Color& color, const glm::mat4& at, int segments) {
    return Cone(radius, height, color, at, segments, radius);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const Color& color, const glm::mat4& at, int segments, float topRadius) {
    const float h = height * 0.5f;
    Lathe({{radius, -h}, {topRadius, h}}, segments, color, at);
    // Lathe raises segments to 3 itself but Disc does not, so the same limit here keeps the cap's
    // rim on the side's rim.
    AddPart(Disc(radius, -h, false, std::max(3, segments)), color, at);
    if (topRadius > 0.0f) AddPart(Disc(topRadius, h, true, std::max(3, segments)), color, at);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, const Color& color, const glm::mat4& at, int segments) {
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height at or below
    // the diameter gives 0 and a plain sphere.
    const float body = std::max(0.0f, height * 0.5f - radius);
    std::vector<glm::vec2> profile;
    const int cap = 6;
    for (int r = 0; r <= cap; ++r) {
        const float a = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(r) / cap;
        profile.emplace_back(radius * std::cos(a), radius * std::sin(a) - body);
    }
    // The equator is repeated at +body; the gap between the two equator rings becomes the
    // cylindrical wall.
    for (int r = 0; r <= cap; ++r) {
        const float a = glm::half_pi<float>() * static_cast<float>(r) / cap;
        profile.emplace_back(radius * std::cos(a), radius * std::sin(a) + body);
    }
    Lathe(profile, segments, color, at);
    return *this;
}

MeshBuilder& MeshBuilder::Plane(const glm::vec2& size, const Color& color, const glm::mat4& at) {
    plat::MeshData d;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0, 1, 0);
    d.vertices = {V({-h.x, 0, -h.y}, n, {0, 0}), V({h.x, 0, -h.y}, n, {1, 0}), V({h.x, 0, h.y}, n, {1, 1}), V({-h.x, 0, h.y}, n, {0, 1})};
    // 0, 2, 1 gives a cross product along +y, matching n.
    d.indices = {0, 2, 1, 0, 3, 2};
    AddPart(std::move(d), color, at);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const glm::vec2& size, const Color& color, const glm::mat4& at) {
    plat::MeshData d;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0, 0, -1);
    d.vertices = {V({-h.x, -h.y, 0}, n, {0, 0}), V({h.x, -h.y, 0}, n, {1, 0}), V({h.x, h.y, 0}, n, {1, 1}), V({-h.x, h.y, 0}, n, {0, 1})};
    d.indices = {0, 2, 1, 0, 3, 2};
    AddPart(std::move(d), color, at);
    return *this;
}

plat::MeshData MeshBuilder::TakeData() {
    plat::MeshData out = std::move(data_);
    data_ = {};
    if (!flat_) return out;
    plat::MeshData flat;
    // Three new vertices per triangle: a box grows from 24 vertices to 36.
    flat.vertices.reserve(out.indices.size());
    flat.indices.reserve(out.indices.size());
    for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3) {
        plat::Vertex a = out.vertices[out.indices[i]], b = out.vertices[out.indices[i + 1]], c = out.vertices[out.indices[i + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(n) <= 0.0f) continue;  // degenerate (poles of a sphere)
        a.normal = b.normal = c.normal = glm::normalize(n);
        for (const auto& v : {a, b, c}) {
            flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
            flat.vertices.push_back(v);
        }
    }
    return flat;
}

// Taking the data means a second Build without new shapes gives an empty mesh.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) { return std::make_shared<Mesh>(TakeData(), std::move(name)); }

// Makes a new mesh on each call, from the default sizes in the header.
std::shared_ptr<Mesh> MeshBuilder::Primitive(PrimitiveType type) {
    MeshBuilder b;
    switch (type) {
    case PrimitiveType::Box: b.Box(); break;
    case PrimitiveType::Sphere: b.Sphere(); break;
    case PrimitiveType::Cylinder: b.Cylinder(); break;
    case PrimitiveType::Cone: b.Cone(); break;
    case PrimitiveType::Capsule: b.Capsule(); break;
    case PrimitiveType::Plane: b.Plane(); break;
    case PrimitiveType::Quad: b.Quad(); break;
    }
    return b.Build();
}

}  // namespace eng

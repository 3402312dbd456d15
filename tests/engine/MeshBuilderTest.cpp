/*
 * Checks generated geometry and drawing data without a window. Meshes built by eng::MeshBuilder
 * are read back as raw vertices and indices, and their winding, size, normals and colours are
 * compared with values worked out by hand. ExpectOutwardFaces is the winding check shared by the
 * mesh tests. A material test reads settings back through Params(), and the 2D tests let
 * eng::Quads2D append to a plat::Layer2D they own, then inspect its vertices, indices and batches.
 */
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/Quads2D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

// Every triangle must face away from the shape's centre: the renderer culls the other side.
void ExpectOutwardFaces(const plat::MeshData& d, glm::vec3 center, const char* what) {
    // ASSERT leaves this helper at once, since an empty mesh would otherwise pass with zero inward
    // triangles.
    ASSERT_FALSE(d.indices.empty()) << what;
    int inward = 0;
    for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        const glm::vec3 a = d.vertices[d.indices[i]].position, b = d.vertices[d.indices[i + 1]].position,
                        c = d.vertices[d.indices[i + 2]].position;
        const glm::vec3 n = glm::cross(b - a, c - a);
        // A triangle of zero area, as where two corners coincide, has no direction to judge. The
        // cross product's length is twice the area, so the cut-off only drops vanishing slivers.
        if (glm::length(n) < 1e-7f) continue;
        // The line from the centre to the triangle's centroid points outward, so a negative dot
        // product means the winding is reversed. This holds for shapes whose faces can be seen
        // from the given centre, such as convex ones.
        if (glm::dot(n, (a + b + c) / 3.0f - center) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << what;
}

}  // namespace

// The sizes are full extents along x, y and z; a zero marks the axis in which a flat shape has no
// thickness.
TEST(MeshBuilderTest, PrimitivesFaceOutwardWithTheUsualSizes) {
    struct Case {
        eng::PrimitiveType type;
        const char* name;
        glm::vec3 size;
    } cases[] = {
        {eng::PrimitiveType::Box, "box", {1, 1, 1}},       {eng::PrimitiveType::Sphere, "sphere", {1, 1, 1}},
        {eng::PrimitiveType::Cylinder, "cylinder", {1, 2, 1}}, {eng::PrimitiveType::Cone, "cone", {1, 1, 1}},
        {eng::PrimitiveType::Capsule, "capsule", {1, 2, 1}},   {eng::PrimitiveType::Plane, "plane", {10, 0, 10}},
        {eng::PrimitiveType::Quad, "quad", {1, 1, 0}},
    };
    for (const auto& c : cases) {
        auto mesh = eng::MeshBuilder::Primitive(c.type);
        const glm::vec3 extent = mesh->boundsMax() - mesh->boundsMin();
        // Comparing max minus min checks the size but not the position; the winding check below is
        // what relies on solids being centred at the origin.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(extent[k], c.size[k], 1e-4) << c.name << " axis " << k;
        // Flat shapes face along their normal; solids away from their centre.
        const glm::vec3 inside = c.type == eng::PrimitiveType::Plane ? glm::vec3(0, -1, 0)
                                 : c.type == eng::PrimitiveType::Quad ? glm::vec3(0, 0, 1) : glm::vec3(0);
        // For flat shapes the centre is a point one unit behind the face: the plane lies in y = 0
        // and must face +y when seen from y = -1, and the quad must face -z when seen from z = 1.
        ExpectOutwardFaces(mesh->data(), inside, c.name);
        for (const auto& v : mesh->data().vertices) ASSERT_NEAR(glm::length(v.normal), 1, 1e-4) << c.name;
    }
}

// Parts are appended in call order, so the box owns the first vertices and indices and the sphere
// the rest. The checks below depend on that order.
TEST(MeshBuilderTest, CompositesKeepPartsColoursAndMirroredPartsStayOutward) {
    eng::MeshBuilder b;
    b.Box(glm::vec3(1), {1, 0, 0, 1}, glm::translate(glm::mat4(1), {3, 0, 0}));
    // Scaling x by -1 reverses the winding of each triangle, so the builder has to turn the order
    // of the corners back or the sphere would be culled from outside.
    b.Sphere(0.5f, {0, 0, 1, 1}, glm::scale(glm::mat4(1), {-1, 1, 1}));
    auto mesh = b.Build("Prop");
    const auto& d = mesh->data();
    EXPECT_EQ(d.vertices.front().color, (plat::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(d.vertices.back().color, (plat::Rgba8{0, 0, 255, 255}));
    // The box is one unit wide and moved to x = 3, so its right face is at 3 + 0.5 = 3.5, beyond
    // the sphere's 0.5.
    EXPECT_NEAR(mesh->boundsMax().x, 3.5f, 1e-5);
    plat::MeshData sphereOnly;
    // The box takes 6 faces * 4 corners = 24 vertices and 6 * 2 triangles * 3 = 36 indices. The
    // sphere is cut out because its centre is the origin while the box's is not; its indices drop
    // by 24 to count from its own first vertex.
    sphereOnly.vertices.assign(d.vertices.begin() + 24, d.vertices.end());
    for (std::size_t i = 36; i < d.indices.size(); ++i) sphereOnly.indices.push_back(d.indices[i] - 24);
    ExpectOutwardFaces(sphereOnly, glm::vec3(0), "mirrored sphere");
}

TEST(MeshBuilderTest, FlatShadingGivesEveryTriangleItsFaceNormal) {
    auto mesh = eng::MeshBuilder().set_flat(true).Sphere(1.0f, glm::vec4(1), glm::mat4(1), 8, 6).Build();
    const auto& d = mesh->data();
    // Equal counts mean that no vertex is shared. A corner shared by two triangles could hold just
    // one normal, which would smooth the edge between them.
    EXPECT_EQ(d.vertices.size(), d.indices.size());
    for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        const auto &a = d.vertices[i], &b = d.vertices[i + 1], &c = d.vertices[i + 2];
        // Index i is used directly as the vertex number, which works because vertices lie in index
        // order here. A triangle of zero area would give NaN and fail the next check, so the flat
        // mesh may hold none.
        const glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        EXPECT_NEAR(glm::dot(n, a.normal), 1, 1e-4);
        EXPECT_EQ(a.normal, c.normal);
    }
    ExpectOutwardFaces(d, glm::vec3(0), "flat sphere");
}

// Setters take property names as strings, and Params() turns them into the fields the renderer
// reads.
TEST(MaterialTest, PropertiesKeywordsAndTextureTransformReachTheRenderer) {
    eng::Material m("Unit", eng::Material::Kind::Outline, {0.2f, 0.4f, 0.6f, 1});
    m.SetFloat("_Outline", 0.03f);
    m.SetColor("_OutlineColor", {1, 1, 0, 1});
    m.SetTextureScale("_MainTex", {1, -2.5f});
    m.SetTextureOffset("_MainTex", {0, 0.75f});
    m.SetTextureScale("_BumpMap", {9, 9});  // only the main texture has a transform
    m.EnableKeyword("SHINE_ON");
    m.set_flat(true);
    // This is a snapshot: later changes to the material need a new Params() call, as the keyword
    // check further down makes.
    plat::MaterialParams p = m.Params();
    EXPECT_TRUE(p.flat);
    EXPECT_FLOAT_EQ(p.outlineWidth, 0.03f);
    EXPECT_EQ(p.outlineColor, glm::vec4(1, 1, 0, 1));
    // The scale is in x and y and the offset in z and w, so scale (1, -2.5) with offset (0, 0.75)
    // gives (1, -2.5, 0, 0.75). The _BumpMap scale of 9 must not show up.
    EXPECT_EQ(p.mainTextureST, glm::vec4(1, -2.5f, 0, 0.75f));
    EXPECT_TRUE(p.shine);
    m.DisableKeyword("SHINE_ON");
    EXPECT_FALSE(m.Params().shine);
    // A property that was never set reads as 0.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0);
    eng::Material copy = m;
    copy.SetFloat("_Outline", 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Outline"), 0.03f) << "a copy changes alone";
}

TEST(Quads2DTest, QuadsShareBatchesByTextureAndSlicesKeepBorders) {
    plat::Layer2D layer;
    eng::Quads2D q(layer);
    q.Quad({0, 0, 10, 10}, {0, 0, 1, 1}, glm::vec4(1));
    q.Quad({10, 0, 20, 10}, {0, 0, 1, 1}, glm::vec4(1));
    q.Quad({0, 0, 5, 5}, {0, 0, 1, 1}, glm::vec4(1), 7);
    q.Quad({0, 0, 5, 5}, {0, 0, 1, 1}, glm::vec4(1, 1, 1, 0));  // invisible: skipped
    // The first two quads use the same texture and follow each other, so they join in one batch of
    // 2 * 6 = 12 indices. Texture 7 starts a second batch at index 12, and the transparent quad
    // adds none.
    ASSERT_EQ(layer.batches.size(), 2u);
    EXPECT_EQ(layer.batches[0].indexCount, 12u);
    EXPECT_EQ(layer.batches[1].texture, 7u);
    EXPECT_EQ(layer.batches[1].firstIndex, 12u);

    plat::Layer2D sliced;
    eng::Quads2D s(sliced);
    s.Sliced({0, 0, 100, 40}, {0, 0, 1, 1}, {10, 10, 10, 10}, {0.25f, 0.25f, 0.25f, 0.25f}, glm::vec4(1));
    // Borders cut the rectangle into 3 * 3 = 9 pieces of 4 vertices each. Vertex 2 is the corner
    // of the first piece diagonally opposite its start.
    EXPECT_EQ(sliced.vertices.size(), 36u);
    // The bottom-left corner piece keeps its 10 units and a quarter of the texture.
    EXPECT_EQ(sliced.vertices[2].position, glm::vec2(10, 10));
    EXPECT_EQ(sliced.vertices[2].uv, glm::vec2(0.25f, 0.25f));
    // Too small for its borders: they shrink to meet in the middle.
    plat::Layer2D tiny;
    eng::Quads2D t(tiny);
    // Borders of 10 on both sides ask for 20 units in a rectangle 10 wide.
    t.Sliced({0, 0, 10, 40}, {0, 0, 1, 1}, {10, 10, 10, 10}, {0.25f, 0.25f, 0.25f, 0.25f}, glm::vec4(1));
    for (const auto& v : tiny.vertices) EXPECT_LE(v.position.x, 10.0f);
}

TEST(Quads2DTest, FillsCoverTheirShareOfTheRectangle) {
    // Adds up half the absolute cross product of each triangle, so winding does not matter, but
    // triangles lying over each other would count twice.
    auto area = [](const plat::Layer2D& l) {
        float a = 0;
        for (std::size_t i = 0; i + 2 < l.indices.size(); i += 3) {
            const glm::vec2 p = l.vertices[l.indices[i]].position, q = l.vertices[l.indices[i + 1]].position,
                            r = l.vertices[l.indices[i + 2]].position;
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return a;
    };
    using F = eng::Quads2D::Fill;
    struct Case {
        F method;
        float amount;
        int origin;
    } cases[] = {{F::Horizontal, 0.3f, 0}, {F::Horizontal, 0.3f, 1}, {F::Vertical, 0.75f, 0}, {F::Radial360, 0.25f, 0},
                 {F::Radial360, 0.5f, 0},  {F::Radial360, 1.0f, 0},  {F::Horizontal, 0.0f, 0}};
    for (const auto& c : cases) {
        plat::Layer2D layer;
        eng::Quads2D(layer).Filled({0, 0, 100, 100}, {0, 0, 1, 1}, glm::vec4(1), c.method, c.amount, c.origin);
        // The tolerance is one percent of the full rectangle: an amount of 0.3 has to cover 3000
        // square units, give or take 100.
        EXPECT_NEAR(area(layer), 10000 * c.amount, 10000 * 0.01) << static_cast<int>(c.method) << " " << c.amount;
    }
    plat::Layer2D right;
    eng::Quads2D(right).Filled({0, 0, 100, 100}, {0, 0, 1, 1}, glm::vec4(1), F::Horizontal, 0.3f, 1);
    // Thirty percent of 100 units taken from the right leaves the strip from x = 70 to 100. The
    // texture is cut in the same place, at u = 0.7, and not squeezed into the strip.
    EXPECT_NEAR(right.vertices[0].position.x, 70, 1e-4) << "origin 1 fills from the right";
    EXPECT_NEAR(right.vertices[0].uv.x, 0.7f, 1e-5);
}

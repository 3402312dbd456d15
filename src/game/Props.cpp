/*
 * Turns drawing functions into builders that the resource system runs when a template is made, and
 * supplies the small placing and drawing helpers those functions use. Unit and Parts draw first,
 * measure the result and then attach it rescaled; Decor attaches its drawing unchanged. Builders
 * own copies of their shapes, so they can run long after the code that registered them.
 */
#include "game/Props.h"

#include "engine/GameObject.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

plat::MeshData Draw(const Props::Shape& shape) {
    eng::MeshBuilder b;
    shape(b);
    return b.TakeData();
}

// Centres the parts on x and z, stands them on y = 0 and makes the widest horizontal side 1.
glm::mat4 Normaliser(const std::vector<plat::MeshData>& parts) {
    // The box starts inside out, so the first vertex sets both corners. With no vertices at all
    // the width stays negative and the identity is returned below.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const plat::MeshData& d : parts) {
        for (const plat::Vertex& v : d.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
    }
    // Height is left out of the measure, so a tall, thin model ends up taller than 1.
    const float wide = std::max(hi.x - lo.x, hi.z - lo.z);
    if (!(wide > 0.0f)) return glm::mat4(1);
    const glm::vec3 base((lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f);
    // The shift applies before the scale. For x from -2 to 4 and z from 0 to 3 the width is 6 and
    // the middle of x is 1, so x = 4 lands on 0.5.
    return glm::translate(glm::scale(glm::mat4(1), glm::vec3(1.0f / wide)), -base);
}

void Attach(eng::GameObject& go, const plat::MeshData& data, const glm::mat4& at, const char* material) {
    eng::MeshBuilder b;
    b.set_flat(true);
    b.Append(data, eng::Color(1), at);
    auto* r = go.AddComponent<eng::MeshRenderer>();
    r->set_mesh(b.Build(go.name()));
    r->set_sharedMaterial(eng::Material::Find(material));
}

}  // namespace

eng::Resources::Builder Props::Unit(Shape shape) {
    return [shape = std::move(shape)](eng::GameObject& root) {
        std::vector<plat::MeshData> parts{Draw(shape)};
        Attach(root, parts[0], Normaliser(parts), UnitMaterials::kUnit);
    };
}

eng::Resources::Builder Props::Parts(std::vector<Part> parts, int shown) {
    return [parts = std::move(parts), shown](eng::GameObject& root) {
        std::vector<plat::MeshData> data;
        for (const Part& p : parts) data.push_back(Draw(p.second));
        // One matrix for all parts keeps their sizes and places relative to each other; fitting
        // each part alone would pull the model apart.
        const glm::mat4 fit = Normaliser(data);
        eng::GameObject* model = eng::GameObject::Create("Model", root.transform());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            eng::GameObject* go = eng::GameObject::Create(parts[i].first, model->transform());
            Attach(*go, data[i], fit, UnitMaterials::kUnit);
            go->SetActive(static_cast<int>(i) < shown);
        }
    };
}

eng::Resources::Builder Props::Decor(Shape shape) {
    return [shape = std::move(shape)](eng::GameObject& root) { Attach(root, Draw(shape), glm::mat4(1), UnitMaterials::kDecor); };
}

void Props::Add(eng::Resources& resources, std::string_view name, eng::Resources::Builder builder) {
    const std::string path = std::string(UnitModels::kPrefix) + std::string(name);
    // The first registration of a path wins, so a special model has to be added before a general
    // one of the same name.
    if (!resources.HasTemplate(path)) resources.RegisterTemplate(path, std::move(builder));
}

glm::mat4 Props::At(glm::vec3 position, glm::vec3 scale) { return glm::scale(glm::translate(glm::mat4(1), position), scale); }

// A point is scaled first, then turned, then moved, so scale runs along the shape's own axes.
glm::mat4 Props::Turn(glm::vec3 position, float degrees, glm::vec3 axis, glm::vec3 scale) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1), position), glm::radians(degrees), axis), scale);
}

eng::Color Props::Rgb(unsigned hex) {
    // Takes one byte as 0..1: 0xFF8000 gives 1, 0.502 and 0. Bits above the lowest 24 are ignored.
    const auto c = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xffu) / 255.0f; };
    return eng::Color(c(16), c(8), c(0), 1.0f);
}

void Props::Wheel(eng::MeshBuilder& b, glm::vec3 centre, float radius, float width, eng::Color tyre, eng::Color hub) {
    b.Cylinder(radius, width, tyre, Turn(centre, 90, {0, 0, 1}), kRound);
    // The hub is a tenth wider than the tyre and moved outward by half of that, so it is flush
    // inside and stands out by 0.1 of the width outside. A wheel at x = 0 counts as right.
    const float side = centre.x < 0 ? -1.0f : 1.0f;
    b.Cylinder(radius * 0.5f, width * 1.1f, hub, Turn(centre + glm::vec3(side * width * 0.05f, 0, 0), 90, {0, 0, 1}), 8);
}

void Props::Ring(eng::MeshBuilder& b, const glm::mat4& at, float radius, float tube, eng::Color color, int pieces) {
    // Each piece is a tube along the tangent, a little longer than its share so the joints close.
    const float length = 2.0f * glm::pi<float>() * radius / static_cast<float>(pieces) * 1.15f;
    for (int i = 0; i < pieces; ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(pieces);
        const float r = glm::radians(a);
        const glm::vec3 p(std::cos(r) * radius, 0, std::sin(r) * radius);
        // Turn the tube's y axis onto the tangent: about y by -a, then lay it along z.
        const glm::mat4 m = glm::rotate(Turn(p, -a, {0, 1, 0}), glm::radians(90.0f), {1, 0, 0});
        b.Cylinder(tube, length, color, at * m, 6);
    }
}

void Props::Row(eng::MeshBuilder& b, glm::vec3 first, glm::vec3 step, int n, glm::vec3 size, eng::Color color) {
    for (int i = 0; i < n; ++i) b.Box(size, color, At(first + step * static_cast<float>(i)));
}

#pragma once
#include "engine/Color.h"
#include "engine/Resources.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class MeshBuilder;
}

// The tools the themes of the model kit build with. A unit model is drawn in whatever units suit
// it (centimetres for a cup, metres for a bus), in its real proportions, and normalised when it is
// built: centred on x and z, standing on y = 0, its widest horizontal side 1. The map scales it to
// its real footprint. Decor is drawn as it is meant to be stretched.
class Props {
public:
    using Shape = std::function<void(eng::MeshBuilder&)>;
    using Part = std::pair<std::string, Shape>;
    static constexpr int kRound = 10;  // segments of round parts: a unit is drawn hundreds of times

    // One flat-shaded, normalised mesh on the root with the unit material.
    static eng::Resources::Builder Unit(Shape shape);
    // Meshes on children of a child "Model", normalised together (the first is the hull); only
    // the first `shown` parts are active.
    static eng::Resources::Builder Parts(std::vector<Part> parts, int shown);
    // One flat-shaded mesh on the root with the decor material, as drawn.
    static eng::Resources::Builder Decor(Shape shape);
    // Registers "UnitModel/<name>" unless something is registered there already.
    static void Add(eng::Resources& resources, std::string_view name, eng::Resources::Builder builder);

    static glm::mat4 At(glm::vec3 position, glm::vec3 scale = glm::vec3(1));
    static glm::mat4 Turn(glm::vec3 position, float degrees, glm::vec3 axis, glm::vec3 scale = glm::vec3(1));
    static eng::Color Rgb(unsigned hex);

    // A wheel turning about x: tyre and hub.
    static void Wheel(eng::MeshBuilder& b, glm::vec3 centre, float radius, float width, eng::Color tyre, eng::Color hub);
    // A ring in the xz plane of `at` (a donut, a rim, a tyre): `pieces` tubes around `radius`.
    static void Ring(eng::MeshBuilder& b, const glm::mat4& at, float radius, float tube, eng::Color color, int pieces = 10);
    // A row of n boxes of one size from `first`, `step` apart (windows, slats, stripes).
    static void Row(eng::MeshBuilder& b, glm::vec3 first, glm::vec3 step, int n, glm::vec3 size, eng::Color color);
};

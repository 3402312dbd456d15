#pragma once
#include "engine/Resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Mesh;
}  // namespace eng

// The model kit maps draw their objects from: each model is a template "UnitModel/<name>" of the
// current resources, built once, whose root renderer (and children) a unit copies, so every unit
// of a kind shares one mesh and one material. The kit here is tinted, flat-shaded primitives,
// about one unit across, standing on y = 0; the art kit adds or replaces models by name.
class UnitModels {
public:
    static constexpr std::string_view kPrefix = "UnitModel/";

    // Builds the model on a fresh root: a MeshRenderer on the root and/or child objects.
    static void Register(const std::string& name, eng::Resources::Builder builder);
    static bool Has(std::string_view name);
    // Every model of this kit that is not registered yet: crumb, fruit, cup, book, toyblock,
    // chair, table, sofa, car, person, slotbox, clock, ground, wall, box.
    static void RegisterDefaults(eng::Resources& resources);

    // Gives unit the model's root renderer (mesh and material) and copies of its children.
    // Returns the mesh whose hull the unit's collider takes (the root's, else the first child
    // renderer's), or null, with nothing built, when there is no such model.
    static std::shared_ptr<eng::Mesh> Build(std::string_view name, eng::GameObject& unit);
};

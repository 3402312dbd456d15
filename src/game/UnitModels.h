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
// of a kind shares one mesh and one material. The kit is tinted, flat-shaded primitives by theme
// (KitchenProps, BedroomProps, ParkProps, StreetProps, CityProps, DecorProps); a unit model is
// one unit across at its widest, standing on y = 0, front towards +z.
class UnitModels {
public:
    static constexpr std::string_view kPrefix = "UnitModel/";
    // The most particles an ambient effect keeps alive, however far the map stretches it.
    static constexpr int kMaxEffectParticles = 600;

    // Builds the model on a fresh root: a MeshRenderer on the root and/or child objects.
    static void Register(const std::string& name, eng::Resources::Builder builder);
    static bool Has(std::string_view name);
    // Every model of the kit that is not registered yet (a model registered before keeps its own).
    static void RegisterDefaults(eng::Resources& resources);

    // Gives unit the model's root renderer (mesh and material), a copy of its root particle effect
    // fitted to the unit's world scale, and copies of its children. Returns the mesh whose hull
    // the unit's collider takes (the root's, else the first child renderer's; an empty mesh for an
    // effect, which has nothing to hull), or null, with nothing built, when there is no such model.
    static std::shared_ptr<eng::Mesh> Build(std::string_view name, eng::GameObject& unit);
};

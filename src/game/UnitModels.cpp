/*
 * Builds the model kit from primitives and copies models from it onto map units. Register, Has and
 * Build work on the current Resources, whereas RegisterDefaults fills the one it is handed. Build
 * looks a template up by its prefixed name, shares its root mesh and material with the unit, fits
 * any root effect to the unit's scale and clones the children. The mesh it returns tells the
 * caller what to hull, and null means nothing usable was found.
 */
#include "game/UnitModels.h"

#include "engine/GameObject.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "game/BedroomProps.h"
#include "game/CityProps.h"
#include "game/DecorProps.h"
#include "game/KitchenProps.h"
#include "game/ParkProps.h"
#include "game/Props.h"
#include "game/StreetProps.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::string PathOf(std::string_view name) { return std::string(UnitModels::kPrefix) + std::string(name); }

// An effect is authored for a 1 x 1 x 1 volume; the particle system works in world units, so the
// copy on a scaled object spreads, moves and emits in proportion to the object's size, never past
// the cap (nor faster than the cap renews, which would emit in fits).
void FitEffect(eng::ParticleSystem& fx, glm::vec3 scale) {
    // The wider horizontal axis sets the spread, while height alone scales speed and gravity.
    const float across = std::max(scale.x, scale.z), up = scale.y;
    fx.shapeRadius *= across;
    fx.startSpeed = {fx.startSpeed.min * up, fx.startSpeed.max * up};
    fx.gravityModifier *= up;
    const float area = std::max(scale.x * scale.z, 0.0f);
    // Count grows with ground area: 50 particles on a 2 by 3 footprint become 300, and 200 would
    // become 1200 but stop at 600. The lower bound keeps one particle even when the area is zero.
    fx.maxParticles = std::clamp(static_cast<int>(static_cast<float>(fx.maxParticles) * area), 1, UnitModels::kMaxEffectParticles);
    // The floor on the mean lifetime keeps the division below away from zero.
    const float life = std::max(0.01f, (fx.startLifetime.min + fx.startLifetime.max) * 0.5f);
    // With 600 particles living 2 seconds on average, at most 300 can be renewed per second, so a
    // scaled rate of 480 is cut to 300.
    fx.rateOverTime = std::min(fx.rateOverTime * area, static_cast<float>(fx.maxParticles) / life);
}

// The models every theme shares: the plain box maps fall back on, the slot box and the clock.
void RegisterShared(eng::Resources& r) {
    using eng::MeshBuilder;
    using P = Props;
    P::Add(r, "box", P::Unit([](MeshBuilder& b) { b.Box(glm::vec3(1), P::Rgb(0xcccccc), P::At({0, 0.5f, 0})); }));
    P::Add(r, "slotbox", P::Unit([](MeshBuilder& b) {
               const eng::Color gold = P::Rgb(0xf4c01a), red = P::Rgb(0xd83030), dark = P::Rgb(0x3a2010);
               b.Box({0.8f, 0.7f, 0.8f}, gold, P::At({0, 0.35f, 0}));
               b.Box({0.86f, 0.12f, 0.86f}, red, P::At({0, 0.76f, 0}));
               b.Box({0.5f, 0.18f, 0.02f}, dark, P::At({0, 0.5f, 0.41f}));
               // The panel behind ends at z = 0.42 and these marks span 0.42 to 0.43, so they sit
               // on its front instead of inside it.
               for (float x : {-0.15f, 0.0f, 0.15f}) b.Box({0.12f, 0.14f, 0.01f}, P::Rgb(0xfff4d0), P::At({x, 0.5f, 0.425f}));
               // At 0.82 deep, each band stands 0.01 proud of the 0.8 box on both sides, which
               // keeps their faces from coinciding and flickering.
               b.Box({0.12f, 0.72f, 0.82f}, red, P::At({0, 0.36f, 0}));
               b.Box({0.82f, 0.72f, 0.12f}, red, P::At({0, 0.36f, 0}));
               b.Sphere(0.1f, gold, P::At({0, 0.9f, 0}), 8, 5);
               b.Box({0.05f, 0.35f, 0.05f}, dark, P::At({0.44f, 0.5f, 0}));
               b.Sphere(0.06f, red, P::At({0.44f, 0.7f, 0}), 8, 5);
           }));
    P::Add(r, "clock", P::Unit([](MeshBuilder& b) {
               // An alarm clock: face towards +z, two bells on top, feet.
               const eng::Color body = P::Rgb(0xe84a3a), face = P::Rgb(0xfafaf4), hand = P::Rgb(0x1a1a1a);
               // The quarter turn about x lays the cylinder's axis along z, so its flat end faces
               // the front.
               b.Cylinder(0.45f, 0.25f, body, P::Turn({0, 0.55f, 0}, 90, {1, 0, 0}), 14);
               b.Cylinder(0.38f, 0.04f, face, P::Turn({0, 0.55f, 0.12f}, 90, {1, 0, 0}), 14);
               b.Box({0.04f, 0.26f, 0.02f}, hand, P::At({0, 0.66f, 0.15f}));
               b.Box({0.2f, 0.04f, 0.02f}, hand, P::At({0.09f, 0.55f, 0.15f}));
               for (int i = 0; i < 12; ++i) {
                   // Twelve marks 30 degrees apart on a circle of radius 0.32 around the clock's
                   // centre; i = 3 lands at the top, at y = 0.87.
                   const float a = glm::radians(30.0f * static_cast<float>(i));
                   b.Box(glm::vec3(0.03f), hand, P::At({std::cos(a) * 0.32f, 0.55f + std::sin(a) * 0.32f, 0.15f}));
               }
               for (float s : {-1.0f, 1.0f}) {
                   b.Sphere(0.15f, body, P::At({s * 0.28f, 0.98f, 0}, {1, 0.7f, 1}), 8, 5);
                   b.Box({0.05f, 0.18f, 0.05f}, hand, P::Turn({s * 0.3f, 0.09f, 0}, s * 20, {0, 0, 1}));
               }
               b.Box({0.06f, 0.12f, 0.06f}, hand, P::At({0, 1.05f, 0}));
           }));
}

}  // namespace

void UnitModels::Register(const std::string& name, eng::Resources::Builder builder) {
    eng::Resources::Get().RegisterTemplate(PathOf(name), std::move(builder));
}

bool UnitModels::Has(std::string_view name) { return eng::Resources::Get().HasTemplate(PathOf(name)); }

void UnitModels::RegisterDefaults(eng::Resources& resources) {
    RegisterShared(resources);
    KitchenProps::Register(resources);
    BedroomProps::Register(resources);
    ParkProps::Register(resources);
    StreetProps::Register(resources);
    CityProps::Register(resources);
    DecorProps::Register(resources);
}

// The unit needs its final parent and scale before this call, since the effect is fitted once,
// from the world scale at that moment.
std::shared_ptr<eng::Mesh> UnitModels::Build(std::string_view name, eng::GameObject& unit) {
    eng::Resources& resources = eng::Resources::Get();
    const std::string path = PathOf(name);
    if (!resources.HasTemplate(path)) return nullptr;
    const eng::GameObject* model = resources.LoadTemplate(path);
    if (!model) return nullptr;
    std::shared_ptr<eng::Mesh> hull;
    if (const auto* r = model->GetComponent<eng::MeshRenderer>()) {
        auto* copy = unit.GetComponent<eng::MeshRenderer>();
        // An existing renderer is reused and its mesh and material replaced, so the unit does not
        // end up with two.
        if (!copy) copy = unit.AddComponent<eng::MeshRenderer>();
        copy->set_mesh(r->mesh());
        copy->set_sharedMaterial(r->sharedMaterial());
        // A root renderer without a mesh leaves hull null, and the child search below still runs.
        hull = r->mesh();
    }
    if (const auto* fx = model->GetComponent<eng::ParticleSystem>()) {
        // The component is copied first and the copy is fitted; scaling the template's own effect
        // would carry over to every later unit.
        FitEffect(*unit.AddComponent<eng::ParticleSystem>(*fx), unit.transform()->lossyScale());
        // Nothing to hull, but the model is there.
        if (!hull) hull = std::make_shared<eng::Mesh>();
    }
    // Children are cloned as they stand: only a root effect goes through FitEffect.
    for (const eng::Transform* child : model->transform()->children())
        eng::GameObject::Instantiate(child->gameObject(), unit.transform());
    // The search walks the template, so children the unit already had cannot supply the hull. An
    // effect model holds its empty mesh by now and skips this.
    if (!hull) {
        for (const auto* r : model->GetComponentsInChildren<eng::MeshRenderer>(true)) {
            if (r->mesh()) {
                hull = r->mesh();
                break;
            }
        }
    }
    return hull;
}

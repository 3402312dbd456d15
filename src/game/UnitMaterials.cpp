/*
 * Builds the shared flat-shaded materials and registers them under the names that later lookups
 * use. Each name from UnitMaterialNames yields a lit material and an outline twin, while the
 * decor, see-through and trail materials are added once.
 */
#include "game/UnitMaterials.h"

#include "engine/Resources.h"
#include "model/DataContral.h"

namespace {
using Kind = eng::Material::Kind;

std::shared_ptr<eng::Material> LitMaterial(const std::string& name) {
    auto m = eng::Material::Make(name, Kind::Lit);
    m->set_flat(true);
    return m;
}
}  // namespace

void UnitMaterials::Register(eng::Resources& resources) {
    for (const std::string& name : UnitMaterialNames()) {
        auto unit = LitMaterial(name);
        // The twin starts from the unit material's colour, so the unit material has to be made
        // first.
        auto outline = eng::Material::Make("OutLine/" + name, Kind::Outline, unit->color());
        outline->set_flat(true);
        outline->SetColor("_OutlineColor", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
        outline->SetFloat("_Outline", kOutlineWidth);
        resources.Register<eng::Material>(name, unit);
        resources.Register<eng::Material>(outline->name(), outline);
    }
    // Decor gets no outline twin because it is never highlighted.
    resources.Register<eng::Material>(kDecor, LitMaterial(kDecor));

    // The configured paths serve as both material name and registry key, so Config must be filled
    // before this runs.
    const ResourcesConfig& config = DataContral::Config;
    auto see = eng::Material::Make(config.TransparentMat, Kind::Transparent, eng::Color(1, 1, 1, 0.3f));
    see->set_flat(true);
    resources.Register<eng::Material>(config.TransparentMat, see);
    resources.Register<eng::Material>(config.TrailRendererMat,
                                      eng::Material::Make(config.TrailRendererMat, Kind::Transparent, eng::Color(1, 1, 1, 0.6f)));
}

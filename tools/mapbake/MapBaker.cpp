#include "MapBaker.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/MapTemplates.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

std::optional<nlohmann::json> MapBaker::Bake(const nlohmann::json& map, const std::string& name, std::string* error) const {
    const auto fail = [&](std::string text) -> std::optional<nlohmann::json> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    if (std::string invalid = MapTemplates::Validate(map); !invalid.empty()) return fail(fmt::format("map {}: {}", name, invalid));

    eng::Resources& resources = eng::Engine::Get().resources();
    UnitMaterials::Register(resources);
    UnitModels::RegisterDefaults(resources);
    eng::GameObject* root = eng::GameObject::Create(name);
    BaseMap* base = MapTemplates::Build(*root, map, name, false);

    nlohmann::json baked = map;
    std::optional<std::string> problem;
    if (baked.contains("Units")) {
        for (nlohmann::json& node : baked["Units"]) {
            const std::string unitName = node["Name"].get<std::string>();
            eng::Transform* t = root->transform()->Find(unitName);
            BaseUnit* unit = t ? t->gameObject()->GetComponent<BaseUnit>() : nullptr;
            if (!unit) {
                problem = fmt::format("map {} unit {}: not built", name, unitName);
                break;
            }
            eng::GameObject* go = unit->gameObject();
            const bool active = go->activeSelf();
            go->SetActive(true);  // its collider must be in the world to be sampled
            unit->GetBound();
            unit->GetMass(sampleCount_);
            go->SetActive(active);
            const float mass = go->GetComponent<eng::Rigidbody>()->mass();
            if (!(unit->BoundBoxSize > 0.0f) || !(mass > eng::Rigidbody::kMinMass)) {
                problem = fmt::format("map {} unit {}: its model has no volume (bounds {}, mass {})", name, unitName,
                                      unit->BoundBoxSize, mass);
                break;
            }
            node["BoundBoxSize"] = unit->BoundBoxSize;
            node["Mass"] = mass;
        }
    }
    base->ChackNum();
    baked["AllUnitNum"] = base->AllUnitNum;
    eng::GameObject::Destroy(root);
    if (problem) return fail(*problem);
    return baked;
}

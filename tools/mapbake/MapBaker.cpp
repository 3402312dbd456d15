/*
 * Builds a map as live engine objects, measures its units and returns a copy of the map's JSON
 * with each unit's bounds and mass and the map's unit total added. The input is checked before
 * anything is built. After that, every path goes through the destruction of the built root, so a
 * unit that fails is remembered and reported only afterwards. The engine must already be running,
 * since its resources are used for the build.
 */
#include "MapBaker.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/MapTemplates.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

std::optional<nlohmann::json> MapBaker::Bake(const nlohmann::json& map, const std::string& name, std::string* error) const {
    const auto fail = [&](std::string text) -> std::optional<nlohmann::json> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    if (std::string invalid = MapTemplates::Validate(map); !invalid.empty()) return fail(fmt::format("map {}: {}", name, invalid));
    for (const nlohmann::json& node : map.value("Units", nlohmann::json::array())) {
        // A unit without SizeLV counts as level 1.
        const int level = node.value("SizeLV", 1);
        if (level > topLevel_)
            return fail(fmt::format("map {} unit {}: SizeLV {} is outside 1..{}", name, node["Name"].get<std::string>(), level, topLevel_));
    }

    eng::Resources& resources = eng::Engine::Get().resources();
    UnitMaterials::Register(resources);
    UnitModels::RegisterDefaults(resources);
    eng::GameObject* root = eng::GameObject::Create(name);
    BaseMap* base = MapTemplates::Build(*root, map, name, false);

    nlohmann::json baked = map;
    std::optional<std::string> problem;
    // Lets each model be sampled once, with later units scaled from the result. If a unit at scale
    // (2, 1, 1) gets mass 12, the stored ratio is 6, and a unit of the same model at (1, 1, 2) is
    // given 12 without sampling.
    std::map<std::string, float, std::less<>> massPerScale;  // by model: mass / (sx * sy * sz)
    if (baked.contains("Units")) {
        for (nlohmann::json& node : baked["Units"]) {
            const std::string unitName = node["Name"].get<std::string>();
            eng::Transform* t = root->transform()->Find(unitName);
            BaseUnit* unit = t ? t->gameObject()->GetComponent<BaseUnit>() : nullptr;
            if (!unit) {
                // Leaves the loop instead of returning, so that the root is still destroyed below.
                problem = fmt::format("map {} unit {}: not built", name, unitName);
                break;
            }
            eng::GameObject* go = unit->gameObject();
            // Remembered so that a unit built inactive is inactive again after measuring.
            const bool active = go->activeSelf();
            go->SetActive(true);  // its collider must be in the world to be sampled
            unit->GetBound();
            eng::Rigidbody* body = go->GetComponent<eng::Rigidbody>();
            const glm::vec3 s = go->transform()->lossyScale();
            // A mirrored unit has a negative scale, and the absolute value keeps its mass
            // positive.
            const float product = std::abs(s.x * s.y * s.z);
            const std::string model = node["Model"].get<std::string>();
            if (auto known = massPerScale.find(model); known != massPerScale.end()) {
                body->set_mass(known->second * product);
            } else {
                unit->GetMass(sampleCount_);
                // A zero product is not stored, which avoids dividing by zero.
                if (product > 0.0f) massPerScale.emplace(model, body->mass() / product);
            }
            go->SetActive(active);
            const float mass = body->mass();
            // Written as negated comparisons so that NaN fails too. A mass no greater than
            // kMinMass is treated as no volume.
            if (!(unit->BoundBoxSize > 0.0f) || !(mass > eng::Rigidbody::kMinMass)) {
                problem = fmt::format("map {} unit {}: its model has no volume (bounds {}, mass {})", name, unitName,
                                      unit->BoundBoxSize, mass);
                break;
            }
            node["BoundBoxSize"] = unit->BoundBoxSize;
            node["Mass"] = mass;
        }
    }
    // The count is refreshed and read before Destroy, while the built map is still there.
    base->ChackNum();
    baked["AllUnitNum"] = base->AllUnitNum;
    eng::GameObject::Destroy(root);
    if (problem) return fail(*problem);
    return baked;
}

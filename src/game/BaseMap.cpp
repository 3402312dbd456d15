/*
 * Counts objects in a map's hierarchy for authoring: one pass sets the number of units to eat, the
 * other reports what is switched off.
 */
#include "game/BaseMap.h"

#include "core/GameExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/BaseUnit.h"

#include <functional>

void BaseMap::ChackNum() {
    int count = 0;
    const std::function<void(const eng::GameObject&)> walk = [&](const eng::GameObject& go) {
        // Stops the whole branch: food that is itself active but sits under an inactive parent is
        // not counted.
        if (!go.activeSelf()) return;
        if (auto* unit = go.GetComponent<BaseUnit>(); unit && unit->UnitType == BaseUnitType::Food) ++count;
        for (eng::Transform* child : go.transform()->children()) walk(*child->gameObject());
    };
    walk(*gameObject());
    AllUnitNum = count;
}

int BaseMap::ChackHideNum() const {
    int hidden = 0;
    GameExtension::ForEachDescendant(gameObject(), [&](eng::GameObject* go) {
        // Tests the object's own switch, so an active child of an inactive parent does not count
        // as hidden.
        if (!go->activeSelf()) ++hidden;
    });
    eng::Log::Info("HideUnitNum:{}", hidden);
    return hidden;
}

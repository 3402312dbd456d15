/*
 * Collects up to two cubes under "List" on waking and writes the starting HP on them, so Value
 * must be set before then.
 */
#include "run/TowerTrap.h"

#include "core/GameExtension.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "run/Door.h"

#include <string>

void TowerTrap::Awake() {
    BaseTrap::Awake();
    List = GameExtension::FindDescendant(transform(), "List");
    CubeList.clear();
    if (List) {
        for (int i = 0; i < 2 && i < List->childCount(); ++i) CubeList.emplace_back(List->GetChild(i));
    }
    AttackList = CubeList;
    Door = gameObject()->GetComponentInChildren<::Door>(true);
    if (Door) DoorH = Door->transform()->position().y;
    HP = Value;
    for (const auto& cube : CubeList) {
        if (auto* hp = cube ? GameExtension::Find<eng::Text>(cube.get(), "HP") : nullptr) hp->set_text(std::to_string(HP));
    }
}

// Left to Start, by when the door has had its own Awake.
void TowerTrap::Start() {
    if (Door && Door->m_Collider) Door->m_Collider->set_enabled(false);
}

#pragma once
#include "engine/Color.h"
#include "run/BaseTrap.h"

#include <vector>

namespace eng {
class Transform;
}

class Door;

// A stack of cubes showing their HP, with a door inside whose own collider stays off: the tower
// hits like any trap and, once spent, turns its collider off at the next contact.
class TowerTrap : public BaseTrap {
public:
    int Value = 0;
    int CubeNum = 2;
    std::vector<eng::Ref<eng::Transform>> CubeList;
    std::vector<eng::Ref<eng::Transform>> AttackList;
    eng::Ref<::Door> Door;
    int HP = 0;
    eng::Color StartColor{111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1.0f};
    eng::Color EndColor{205 / 255.0f, 0.0f, 0.0f, 1.0f};
    eng::Ref<eng::Transform> List;
    float DoorH = 0;

    TowerTrap() { ItemType = TriggerType::TowerTrap; }
    TowerTrap(const TowerTrap&) = default;

    void Awake() override;
    void Start() override;
    void Trigger() override { Hide(); }
};

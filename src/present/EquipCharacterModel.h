#pragma once
#include <string_view>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The slime the equipment screen dresses: "Body" with the parts "Weapon", "Head/Hat",
// "Magic_Stone" and "Cloak". Each part holds the three pieces of its slot in reverse order and
// then an empty stand-in, so child 2 - i is piece i and child 3 is nothing worn. The model faces
// -z, about 1.3 units tall from its feet at the origin, so the showcase camera frames it.
class EquipCharacterModel {
public:
    static constexpr std::string_view Name{"Equip_Player"};
    static constexpr std::string_view EmptyName{"None"};
    static constexpr int PiecesPerSlot = 3;

    // Builds the model under parent with every piece hidden and the empty stand-ins shown.
    static eng::GameObject* Build(eng::Transform* parent);
};

#pragma once
#include "Pen.h"
#include "config/ConfigEnums.h"
#include "config/EquipItemData.h"

// Equipment pieces by slot and place in it (weapon: sword, hammer, fang blade; hat: straw hat,
// magic hat, crown; necklace: shell, pearls, dragon heart; clothing: shirt, knight armour, star
// robe), trimmed and lit in their grade's colour, and the slots' plain silhouettes.
class EquipIcons {
public:
    static void Item(const Pen& pen, const EquipItemData& item);
    static void Slot(const Pen& pen, EquipType slot);
};

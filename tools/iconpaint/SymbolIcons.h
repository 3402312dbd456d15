#pragma once
#include "Pen.h"
#include "config/ConfigEnums.h"

// Currencies, attributes and grade badges: symbols rather than things.
class SymbolIcons {
public:
    static void Currency(const Pen& pen, CurrencyType currency);
    static void Attribute(const Pen& pen, AttributeType attribute);
    // Coins heaped up: a reward of coins.
    static void CoinPile(const Pen& pen);
    // A badge in the grade's colour with one to three stars.
    static void Grade(const Pen& pen, EquipGradeType grade);
    // Rare blue, epic purple, legendary gold.
    static plat::Rgba8 GradeColour(EquipGradeType grade);
};

/*
 * Holds the saved state of three upgrade items and a map of attributes, and lists its fields by
 * name for a visitor.
 */
#pragma once
#include "config/ConfigEnums.h"
#include "model/BaseItemInfo.h"
#include "model/BaseSaveInfo.h"

#include <map>

// The main-mode upgrade items of a world.
struct EvolveInfo : BaseSaveInfo {
    // EvolveModel takes only the keys from here, not the amounts.
    std::map<AttributeType, float> Attribute;  // extra attribute amounts
    BaseItemInfo Size;                         // item 101
    BaseItemInfo GameTime;                     // item 102
    BaseItemInfo EXP;                          // item 103

    void InitDefault() override;

    // A field not listed here never reaches the visitor.
    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("Attribute", s.Attribute);
        v("Size", s.Size);
        v("GameTime", s.GameTime);
        v("EXP", s.EXP);
    }

    bool operator==(const EvolveInfo&) const = default;
};

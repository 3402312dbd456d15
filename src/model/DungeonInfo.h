#pragma once
#include "model/BaseSaveInfo.h"

// Kept in the world record for an unbuilt mode; nothing reads it.
struct DungeonInfo : BaseSaveInfo {
    int FreeUseTime = 0;
    int ADUseTime = 0;
    int Level = 0;

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("FreeUseTime", s.FreeUseTime);
        v("ADUseTime", s.ADUseTime);
        v("Level", s.Level);
    }

    bool operator==(const DungeonInfo&) const = default;
};

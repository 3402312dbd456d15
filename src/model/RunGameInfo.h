/*
 * Holds the saved state of the runner mode and lists its fields for the JSON reader and writer.
 */
#pragma once
#include "model/BaseItemInfo.h"
#include "model/BaseMiniGameInfo.h"

// Runner progress.
struct RunGameInfo : BaseMiniGameInfo {
    BaseItemInfo InitLV;     // item 201
    BaseItemInfo MoveSpeed;  // item 202
    BaseItemInfo Income;     // item 203
    int CurrentSkinIndex = 0;
    int UnlockSkinIndex = 1;  // number of runner skins unlocked
    // AddWingProgress caps it at 1, and UnlockWing returns it to 0.
    float WingProgress = 0;   // towards the next runner skin
    int BossIndex = 0;

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        // The base fields go through the same visitor, so they share one JSON object with those
        // below. The names are the stored keys: after a rename, the old value is no longer found
        // and the default stays.
        BaseMiniGameInfo::Fields(s, v);
        v("InitLV", s.InitLV);
        v("MoveSpeed", s.MoveSpeed);
        v("Income", s.Income);
        v("CurrentSkinIndex", s.CurrentSkinIndex);
        v("UnlockSkinIndex", s.UnlockSkinIndex);
        v("WingProgress", s.WingProgress);
        v("BossIndex", s.BossIndex);
    }

    bool operator==(const RunGameInfo&) const = default;
};

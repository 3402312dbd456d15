#pragma once
#include "model/BaseSaveInfo.h"

#include <map>

// Skins and wings of a world.
struct SkinInfo : BaseSaveInfo {
    int CurrentSelectSkinID = 1;
    std::map<int, int> SkinADNum;  // skin id -> rewarded videos watched towards it
    int LastUnlockSkin = 0;        // skin the latest finished game made available
    float WingProgress = 0;        // towards the next wing
    int WingIndex = -1;            // current wing row, -1 for none
    std::map<int, bool> SkinState; // skin id -> unlocked

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("CurrentSelectSkinID", s.CurrentSelectSkinID);
        v("SkinADNum", s.SkinADNum);
        v("LastUnlockSkin", s.LastUnlockSkin);
        v("WingProgress", s.WingProgress);
        v("WingIndex", s.WingIndex);
        v("SkinState", s.SkinState);
    }

    bool operator==(const SkinInfo&) const = default;
};

#pragma once
#include "model/BaseSaveInfo.h"

// Progress of a side game.
struct BaseMiniGameInfo : BaseSaveInfo {
    int ADNum = 0;  // rewarded videos watched towards unlocking the mode
    int Level = 0;  // level reached

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("ADNum", s.ADNum);
        v("Level", s.Level);
    }

    bool operator==(const BaseMiniGameInfo&) const = default;
};

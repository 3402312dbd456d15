#pragma once
#include "model/BaseSaveInfo.h"

// Progress of one upgradeable thing: its rank and its level within the rank.
struct BaseItemInfo : BaseSaveInfo {
    int Rank = 0;
    int Lv = 0;

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("Rank", s.Rank);
        v("Lv", s.Lv);
    }

    bool operator==(const BaseItemInfo&) const = default;
};

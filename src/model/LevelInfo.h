#pragma once
#include "model/BaseSaveInfo.h"

// Save record of one main-mode level; it carries no fields yet.
struct LevelInfo : BaseSaveInfo {

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        (void)s;
        (void)v;
    }

    bool operator==(const LevelInfo&) const = default;
};

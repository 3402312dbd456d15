#pragma once
#include "model/BaseSaveInfo.h"

#include <cstdint>

// Root record of the calendar, stored under "GameInfo". Time stamps are seconds since the Unix
// epoch, 0 for none.
struct GameInfo : BaseSaveInfo {
    int GameTime = 0;
    std::int64_t LeaveTime = 0;
    int GameDays = 0;       // distinct days on which the game was started
    std::int64_t LastDayData = 0;  // moment of the last start-up day check
    std::int64_t OfflineTime = 0;  // last clock tick while running; time away is measured from it
    int Day = -1;           // day of the year (1..366) of the last offline day check
    int SignDay = -1;

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("GameTime", s.GameTime);
        v("LeaveTime", s.LeaveTime);
        v("GameDays", s.GameDays);
        v("LastDayData", s.LastDayData);
        v("OfflineTime", s.OfflineTime);
        v("Day", s.Day);
        v("SignDay", s.SignDay);
    }

    bool operator==(const GameInfo&) const = default;
};

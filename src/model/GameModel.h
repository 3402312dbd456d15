#pragma once
#include "model/GameInfo.h"

#include <cstdint>
#include <memory>

// The calendar: decides once, when made at start-up, whether this start falls on a new calendar
// day. The daily features read isNewDay while they set themselves up.
class GameModel {
public:
    GameModel() = default;
    // Runs the day check against WallClock::Now() and raises Events::OnNewDay on a new day.
    explicit GameModel(std::shared_ptr<GameInfo> info);

    // The day check: true (and Events::OnNewDay) when now falls on a later local calendar date
    // than the last check, or when there was none; GameDays counts it and now becomes the last
    // check. The constructor runs it; the offline control runs it again when the app returns.
    bool CheckDay();

    std::shared_ptr<GameInfo> Info;
    bool isNewDay = false;
    std::int64_t LastDayData = 0;  // the moment of the last day check
};

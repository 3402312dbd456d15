#include "model/GameModel.h"

#include "core/EvtDispatcher.h"
#include "core/WallClock.h"

GameModel::GameModel(std::shared_ptr<GameInfo> info) : Info(std::move(info)) { isNewDay = CheckDay(); }

bool GameModel::CheckDay() {
    const std::int64_t now = WallClock::Now();
    bool newDay = false;
    if (Info->LastDayData == 0) {
        Info->GameDays = 1;
        newDay = true;
    } else if (WallClock::LocalDate(Info->LastDayData) < WallClock::LocalDate(now)) {
        // A change of calendar date, not 24 hours: several days away still count one. A clock
        // moved back to an earlier date is no new day.
        Info->GameDays += 1;
        newDay = true;
    }
    Info->LastDayData = now;
    LastDayData = now;
    if (newDay) EvtDispatcher::Trigger(Events::OnNewDay);
    return newDay;
}

/*
 * Turns the difference between a saved timestamp and the wall clock into an event about time away.
 * Init hooks the stamping to the clock tick, picks up the loaded game data, then runs the first
 * check; later checks come from focus returns and are ignored until Init has finished, because
 * they use Data without testing it. Each check moves the stamp on, so one absence is reported
 * once.
 */
#include "core/OfflineControl.h"

#include "core/EvtDispatcher.h"
#include "core/WallClock.h"
#include "engine/Log.h"
#include "model/DataContral.h"

void OfflineControl::Awake() { Inst = this; }

void OfflineControl::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtListener(this, kStampTag, nullptr));
    if (Inst == this) Inst = nullptr;
}

void OfflineControl::Init() {
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtListener(this, kStampTag, nullptr));  // Init twice stamps once
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener(this, kStampTag, [this](EvtArgs) {
                                   if (Data) Data->OfflineTime = WallClock::Now();
                               }));
    if (!Data) Data = DataContral::gameData;
    if (!Data) {
        eng::Log::Error("OfflineControl.Init: no GameInfo loaded");
        return;
    }
    OfflineCheck();
    RecordDay();
    IsInit = true;
}

double OfflineControl::GetOfflineTime() const {
    if (!Data || Data->OfflineTime == 0) return 0.0;
    return static_cast<double>(WallClock::Now() - Data->OfflineTime);
}

void OfflineControl::OnApplicationFocus(bool focused) {
    if (!focused || !IsInit) return;
    if (DataContral::Game) DataContral::Game->CheckDay();
    OfflineCheck();
    RecordDay();
}

void OfflineControl::OfflineCheck() {
    const std::int64_t now = WallClock::Now();
    if (Data->OfflineTime == 0) {
        Data->OfflineTime = now;
        OfflineTime = 0;
        return;
    }
    // A difference of epoch seconds: a change of time zone or daylight saving is no time away.
    OfflineTime = static_cast<float>(now - Data->OfflineTime);
    // Moved before the event goes out: with a stamp of 1000 and now at 1600, listeners get 600,
    // while GetOfflineTime already counts from 1600.
    Data->OfflineTime = now;
    EvtDispatcher::Trigger(Events::OnOfflineBack, OfflineTime);
    eng::Log::Info("Offline{}", OfflineTime);
}

void OfflineControl::RecordDay() { Data->Day = WallClock::LocalDate(WallClock::Now()).dayOfYear; }

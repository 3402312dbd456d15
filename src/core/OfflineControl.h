#pragma once
#include "engine/Component.h"
#include "model/GameInfo.h"

#include <memory>

// Measures time away: stamps GameInfo.OfflineTime on every clock tick and, at Init and whenever
// the app regains focus, raises Events::OnOfflineBack with the seconds since the last stamp (which
// may be negative when the clock went back; consumers count that as 0). A return on a later
// calendar day also runs the calendar's day check, whose Events::OnNewDay redraws the daily
// tasks and resets the free card draws.
class OfflineControl : public eng::Component {
public:
    inline static OfflineControl* Inst = nullptr;

    std::shared_ptr<GameInfo> Data;  // DataContral::gameData unless set before Init
    float OfflineTime = 0;           // seconds away at the last check; 0 when there was no stamp
    bool IsInit = false;

    void Init();
    // Seconds from the stamp to now; 0 while there is no stamp.
    double GetOfflineTime() const;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    static constexpr int kStampTag = 1;
    void OfflineCheck();
    void RecordDay();
};

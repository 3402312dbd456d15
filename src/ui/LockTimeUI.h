#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace eng {
class Text;
}

// The time left until the next local day, in "TimeValue".
class LockTimeUI : public eng::Component {
public:
    eng::Ref<eng::Text> TimeValue;

    // Seconds from the moment to the next local midnight.
    static int SecondsToNextDay(std::int64_t epochSeconds);

    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh(EvtArgs args);
};

/*
 * Writes a countdown to local midnight into a text widget. Awake finds the widget and subscribes
 * Refresh to the free update, which then rewrites the text from the wall clock until OnDestroy
 * unsubscribes.
 */
#include "ui/LockTimeUI.h"

#include "core/GameExtension.h"
#include "core/GameSupport.h"
#include "core/WallClock.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"

#include <ctime>

int LockTimeUI::SecondsToNextDay(std::int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // The result runs from 86400 at 00:00:00 down to 1 at 23:59:59; 22:30:00 gives 86400 - 81000 =
    // 5400.
    return 86400 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

void LockTimeUI::Awake() {
    TimeValue = eng::WidgetLookup::Find<eng::Text>(*transform(), "TimeValue");
    GameSupport::AddListener_FreeUpdate(EvtListener(this, &LockTimeUI::Refresh));
    // Right at once too: the first free update may be a few frames away.
    Refresh({});
}

void LockTimeUI::OnDestroy() { GameSupport::RemoveListener_FreeUpdate(EvtListener(this, &LockTimeUI::Refresh)); }

void LockTimeUI::Refresh(EvtArgs /*args*/) {
    if (eng::Text* text = TimeValue.get()) text->set_text(GameExtension::ToTimeStr(SecondsToNextDay(WallClock::Now())));
}

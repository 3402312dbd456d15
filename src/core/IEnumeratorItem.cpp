/*
 * Wraps one routine id together with the component it runs on, so that starting, stopping and
 * asking all go through the same pair.
 */
#include "core/IEnumeratorItem.h"

#include "core/GameSupport.h"
#include "core/ToolManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

IEnumeratorItem::IEnumeratorItem(eng::Component* owner) : OBJ(owner), onHub_(owner == nullptr) {}

void IEnumeratorItem::Start(eng::Routine routine) {
    Stop();
    // Only a handle made without an owner looks for one here; a given owner that is gone is not
    // replaced.
    if (onHub_ && !OBJ) {
        OBJ = GameSupport::Inst ? static_cast<eng::Component*>(GameSupport::Inst) : ToolManager::inst();
    }
    eng::Component* owner = OBJ.get();
    if (!owner) {
        eng::Log::Warning("IEnumeratorItem: routine not started, its owner is gone");
        item = 0;
        return;
    }
    item = owner->StartRoutine(std::move(routine));
}

void IEnumeratorItem::Stop() {
    if (item != 0 && OBJ) OBJ->StopRoutine(item);
}

bool IEnumeratorItem::IsRunning() const {
    eng::Engine* engine = eng::Engine::Current();
    return item != 0 && OBJ && engine && engine->routines().IsRunning(item);
}

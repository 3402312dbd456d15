#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Keeps at most one routine running through it: starting another stops the one before.
// Its routines run on the given owner; with none, on the frame hub (or, before the hub exists, on
// ToolManager's persistent object), taken when the first routine starts, so a handle can be made
// before any scene exists.
class IEnumeratorItem {
public:
    explicit IEnumeratorItem(eng::Component* owner = nullptr);

    // Stops the routine started before (if it still runs), then starts this one.
    void Start(eng::Routine routine);
    // Stops the remembered routine if the owner still exists; the handle keeps remembering it.
    void Stop();
    // Whether the remembered routine is still running.
    bool IsRunning() const;

    eng::RoutineId item = 0;
    eng::Ref<eng::Component> OBJ;

private:
    bool onHub_ = false;
};

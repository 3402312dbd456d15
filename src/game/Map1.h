#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Ref.h"
#include "game/BaseMap.h"

namespace eng {
class Transform;
}

// A map with a table that collapses, once, on the first level-up that takes the slime to size
// level 7 or more: its legs go, its leg colliders (the first four box colliders on Table) turn
// off and the table falls.
class Map1 : public BaseMap {
public:
    static constexpr int CollapseLV = 7;

    eng::Ref<eng::Transform> Table;      // a body with at least four box colliders
    eng::Ref<eng::Transform> Table_leg;

    Map1() = default;
    Map1(const Map1&) = default;

    void Init() override;
    void OnInstantiated(const eng::CloneMap& map) override;

protected:
    void OnMapDestroy() override;

private:
    // The size level of the game controller's slime; 0 when there is none.
    static int PlayerLV();
    void OnPlayerLevelUp(EvtArgs args);
    void Collapse();
};

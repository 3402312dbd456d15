/*
 * Waits for the slime to reach the collapse level, then drops the table once. Init subscribes to
 * level-ups, and either the collapse or the map's destruction ends the subscription.
 */
#include "game/Map1.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rigidbody.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"

void Map1::Init() { EvtDispatcher::AddListener(Events::OnPlayerLevelUp, EvtListener(this, &Map1::OnPlayerLevelUp)); }

void Map1::OnMapDestroy() {
    EvtDispatcher::RemoveListener(Events::OnPlayerLevelUp, EvtListener(this, &Map1::OnPlayerLevelUp));
}

// The copied references still point at the source map's objects; without this a clone would
// collapse the wrong table.
void Map1::OnInstantiated(const eng::CloneMap& map) {
    Table = map.Map(Table.get());
    Table_leg = map.Map(Table_leg.get());
}

int Map1::PlayerLV() {
    const BaseGameControl* control = BaseGameControl::Inst;
    const BasePlayer* player = control ? control->Player.get() : nullptr;
    return player ? player->SizeLV : 0;
}

void Map1::OnPlayerLevelUp(EvtArgs) {
    // Compares with "less than", so a jump from level 6 to 8 still triggers it.
    if (PlayerLV() < CollapseLV) return;
    EvtDispatcher::RemoveListener(Events::OnPlayerLevelUp, EvtListener(this, &Map1::OnPlayerLevelUp));
    Collapse();
}

void Map1::Collapse() {
    if (Table_leg) Table_leg->gameObject()->SetActive(false);
    if (!Table) {
        eng::Log::Warning("Map1 {}: no table to collapse", gameObject()->name());
        return;
    }
    eng::GameObject* table = Table->gameObject();
    if (auto* body = table->GetComponent<eng::Rigidbody>()) body->set_isKinematic(false);
    int disabled = 0;
    for (const auto& c : table->components()) {
        // Only the first four boxes go; later ones stay on.
        if (disabled == 4) break;
        if (auto* box = dynamic_cast<eng::BoxCollider*>(c.get())) {
            box->set_enabled(false);
            ++disabled;
        }
    }
    if (disabled < 4) eng::Log::Warning("Map1 {}: the table has {} box colliders, not four", gameObject()->name(), disabled);
}

/*
 * Drives a unit through state objects, from waiting for the slime to grow until it is disabled or
 * destroyed. The first enable enters Idle and listens for level-ups; the level-up that reaches
 * TargetLV swaps that listener for the two update listeners and enters Prepare. From then on
 * updates are forwarded to CurrentState. Stop undoes whichever registrations are active, and
 * enabling the object again does not restart it.
 */
#include "game/ActiveUnit.h"

#include "core/GameSupport.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BasePlayer.h"
#include "game/BaseUnit.h"
#include "game/UnitIdleState.h"
#include "game/UnitPrepareState.h"
#include "game/UnitRunState.h"

#include <utility>

namespace {
// Removal passes these tags with an empty callback, so adding and removing must use the same tag.
constexpr int kUpdateTag = 1;
constexpr int kActiveFreeUpdateTag = 2;

BasePlayer* Slime() { return BaseGameControl::Inst ? BaseGameControl::Inst->Player.get() : nullptr; }
}  // namespace

void ActiveUnit::Awake() {
    BaseCharacter::Awake();
    rigidbody = gameObject()->GetComponent<eng::Rigidbody>();
    // Runs at the speed of its map's world, as cars drive: a map shrunk to the slime's real size
    // shrinks the run too, or its small runners would cross a wall's thickness in one step.
    if (const BaseMap* map = gameObject()->GetComponentInParent<BaseMap>()) mapScale_ = map->transform()->localScale().x;
}

void ActiveUnit::OnEnable() {
    if (started_) return;
    started_ = true;
    if (auto* unit = gameObject()->GetComponent<BaseUnit>()) TargetLV = unit->SizeLV;
    Init();
}

void ActiveUnit::Init() {
    ChangeState(UnitState::Idle);
    EvtDispatcher::AddListener(Events::OnPlayerLevelUp, EvtListener(this, &ActiveUnit::OnPlayerLevelUp));
}

// State already holds the new value when the old state's OnExit runs. The local pointers keep each
// state object alive through its call, even if that call changes the state again and replaces
// CurrentState.
void ActiveUnit::ChangeState(UnitState state) {
    State = state;
    if (std::shared_ptr<IState> old = CurrentState) old->OnExit();
    SwitchState(state);
    if (std::shared_ptr<IState> next = CurrentState) next->OnEnter();
}

void ActiveUnit::SwitchState(UnitState state) {
    BasePlayer* slime = Slime();
    switch (state) {
        case UnitState::Idle: CurrentState = std::make_shared<UnitIdleState>(this, slime); break;
        case UnitState::Prepare: CurrentState = std::make_shared<UnitPrepareState>(this, slime); break;
        case UnitState::Run: CurrentState = std::make_shared<UnitRunState>(this, slime); break;
    }
}

glm::vec3 ActiveUnit::Pos() const { return transform()->position(); }

void ActiveUnit::OnPlayerLevelUp(EvtArgs /*args*/) {
    BasePlayer* slime = Slime();
    // With TargetLV 3, a slime at level 2 leaves the unit asleep and one at level 3 or above wakes
    // it.
    if (stopped_ || !slime || slime->SizeLV < TargetLV) return;
    EvtDispatcher::RemoveListener(Events::OnPlayerLevelUp, EvtListener(this, &ActiveUnit::OnPlayerLevelUp));
    awake_ = true;
    GameSupport::AddListener_FreeUpdate(EvtListener(this, kActiveFreeUpdateTag, [this](EvtArgs) { OnFreeUpdate(); }));
    GameSupport::OnUpdate.Add(EvtListener(this, kUpdateTag, [this](EvtArgs) { OnUpdate(); }));
    ChangeState(UnitState::Prepare);
}

void ActiveUnit::OnUpdate() {
    if (std::shared_ptr<IState> state = CurrentState) state->OnUpdate();
}

void ActiveUnit::OnFreeUpdate() {
    if (std::shared_ptr<IState> state = CurrentState) state->OnFreeUpdate();
}

// Deactivation means it was eaten (or its map closed): a unit flying at the boss must not flee.
void ActiveUnit::OnDisable() { Stop(); }

void ActiveUnit::OnDestroy() { Stop(); }

void ActiveUnit::Stop() {
    // Both OnDisable and OnDestroy lead here; the flag makes the second call do nothing, and a
    // unit that was never enabled has nothing to undo.
    if (stopped_ || !started_) return;
    stopped_ = true;
    EvtDispatcher::RemoveListener(Events::OnPlayerLevelUp, EvtListener(this, &ActiveUnit::OnPlayerLevelUp));
    if (awake_) {
        GameSupport::RemoveListener_FreeUpdate(EvtListener(this, kActiveFreeUpdateTag, nullptr));
        GameSupport::OnUpdate.Remove(EvtListener(this, kUpdateTag, nullptr));
        awake_ = false;
    }
    // CurrentState is emptied before OnExit runs, so an update arriving from then on finds no
    // state to call.
    if (std::shared_ptr<IState> state = std::exchange(CurrentState, nullptr)) state->OnExit();
}

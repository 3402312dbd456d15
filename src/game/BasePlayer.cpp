/*
 * Runs the slime's eating, growth and looks. The eat-range trigger starts a bite: OnEatRange
 * checks size, EatFood removes the unit and pays its EXP, and AddEXP turns that into levels that
 * AdjustLV applies to size, camera and mass. Two hub registrations run beside this, one timing the
 * mouth and the tip count, the other marking nearby units and hiding those in front of the camera.
 * Init must come before StartGame, because it sets the level that the bites are measured against.
 */
#include "game/BasePlayer.h"

#include "core/GameExtension.h"
#include "core/GameLayers.h"
#include "core/GameSupport.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/RaycastHit.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "game/BaseUnit.h"
#include "game/ChildTriggerEvent.h"
#include "model/DataContral.h"
#include "model/SkinModel.h"
#include "present/AudioControl.h"
#include "present/CameraControl.h"
#include "present/Pool_OBJ.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Identities of the slime's hub registrations.
constexpr int kPlayerFreeUpdateTag = 1;
constexpr int kPlayerUpdateTag = 2;

constexpr float kMouthSeconds = 0.1f;
constexpr float kFlySeconds = 0.2f;

void PlaySound(std::string_view key) {
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(key, 0, 1);
}

void Play(const eng::Ref<eng::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

// Null when the effects root, the path or the particle system is missing; Play accepts that and
// does nothing.
eng::ParticleSystem* EffectAt(const eng::Ref<eng::Transform>& effects, const std::string& path) {
    eng::Transform* t = effects ? effects->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
}

// The unit a collider belongs to: its own object or the nearest above it.
BaseUnit* UnitOf(const eng::Collider* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<BaseUnit>() : nullptr;
}

}  // namespace

// A child that is not found leaves its reference empty, and the code that uses it tests for that,
// so a slime without effects still works.
void BasePlayer::Awake() {
    BaseCharacter::Awake();
    eng::Transform* t = transform();
    Tra = t;
    Effects = t->Find("Effects");
    rigidbody = gameObject()->GetComponent<eng::Rigidbody>();
    EatPoint = t->Find("EatPoint");
    MouthPoint = t->Find("MouthPoint");
    if (eng::Transform* levelUp = t->Find("LevelUpEffect")) {
        LevelUpEffect = levelUp->gameObject()->GetComponent<eng::ParticleSystem>();
    }
    if (eng::Transform* range = t->Find("EatRange")) eatRange_ = range->gameObject()->GetComponent<ChildTriggerEvent>();
    selectedUnits_.reserve(AroundCapacity);
}

void BasePlayer::OnDestroy() {
    UnregisterUpdates();
    EvtDispatcher::RemoveListener(Events::OnSkinChange, EvtListener(this, &BasePlayer::OnSkinChange));
    // The trigger is a separate object, so its handler, which captures this, must be taken off
    // before the slime is gone.
    if (eatRange_ && eatRangeListener_) eatRange_->onTriggerEnterEvent.RemoveListener(eatRangeListener_);
    eatRangeListener_ = 0;
}

void BasePlayer::Init() {
    TempAttributeValues.clear();
    for (const auto& member : EnumMembers<AttributeType>()) TempAttributeValues[member.value] = 0.0f;
    // Init may run again for a new game; the flag keeps the skin listener from being added twice.
    if (!listening_) {
        EvtDispatcher::AddListener(Events::OnSkinChange, EvtListener(this, &BasePlayer::OnSkinChange));
        listening_ = true;
    }
    InitLV();
}

void BasePlayer::InitLV() {
    // Levels count from 1 but the size and EXP lookups count from 0, hence the minus one: level 3
    // reads index 2. The clamp keeps that index within the table whatever GetInitLV returns.
    SizeLV = std::max(1, std::min(GetInitLV(), MaxLV()));
    SetSize(GetSize(SizeLV - 1), true);
    MaxEXP = GetPlayerExp(SizeLV - 1);
    CurrentEXP = 0;
}

void BasePlayer::StartGame() {
    endGame_ = false;
    if (!eatRange_) {
        eng::Log::Error("{}: no \"EatRange\" with a ChildTriggerEvent; the slime cannot eat", gameObject()->name());
    } else if (!eatRangeListener_) {
        // The stored handle doubles as a flag, so a second start does not attach another handler
        // and eat each unit twice.
        eatRangeListener_ = eatRange_->onTriggerEnterEvent.AddListener([this](eng::Collider* c) { OnEatRange(c); });
    }
    UnregisterUpdates();  // a second start must not run the passes twice
    GameSupport::AddListener_FreeUpdate(EvtListener(this, kPlayerFreeUpdateTag, [this](EvtArgs) { FreeUpdate(); }));
    GameSupport::OnUpdate.Add(EvtListener(this, kPlayerUpdateTag, [this](EvtArgs) { OnUpdate(); }));
}

void BasePlayer::UnregisterUpdates() {
    GameSupport::RemoveListener_FreeUpdate(EvtListener(this, kPlayerFreeUpdateTag, nullptr));
    GameSupport::OnUpdate.Remove(EvtListener(this, kPlayerUpdateTag, nullptr));
}

int BasePlayer::GetInitLV() { return 1; }
float BasePlayer::GetSize(int /*index*/) { return 0; }
float BasePlayer::GetPlayerExp(int /*index*/) { return 0; }
int BasePlayer::MaxLV() { return 10; }
float BasePlayer::MoveSpeed() { return 1; }

void BasePlayer::OnEatRange(eng::Collider* other) {
    // A unit whose colliders were closed by an earlier bite of this step is already eaten.
    if (!other || !other->isActiveAndEnabled()) return;
    BaseUnit* unit = UnitOf(other);
    // Equal size is enough: a level 3 slime eats level 3 units but not level 4.
    if (!unit || unit->SizeLV > SizeLV) return;
    OnEatUnit(unit);
    // After the game's end nothing would close the mouth again: it stays shut.
    if (endGame_) return;
    // Zero means the mouth is shut. Bites while it is open only renew the timer, so the animation
    // and the sound start once per opening.
    if (EatTime == 0) {
        SetBoolAnimator("IsEat", true);
        Play(EatEffect);
        if (AudioControl* audio = AudioControl::Inst()) audio->ShowChangeSFX("EatSound");
    }
    EatTime = kMouthSeconds;
}

void BasePlayer::OnUpdate() {
    // A new frame may show a tip again; see ShowFrameTip.
    UITipNum = 0;
    if (EatTime <= 0) return;
    const float dt = eng::Time::deltaTime();
    OpenMouthTime += dt;
    EatTime -= dt;
    // Bites keep renewing EatTime, so OpenMouthTime sets the upper limit. With a bite every frame
    // and frames of 0.04 s it reads 0.04, 0.08, 0.12, and the mouth shuts on the third. The next
    // bite then opens it afresh.
    if (EatTime <= 0 || OpenMouthTime > kMouthSeconds) {
        EatTime = 0;
        OpenMouthTime = 0;
        SetBoolAnimator("IsEat", false);
    }
}

void BasePlayer::OnEatUnit(BaseUnit* unit) {
    if (unit && unit->UnitType == BaseUnitType::Food) EatFood(unit);
}

void BasePlayer::EatFood(BaseUnit* food) {
    food->Eat();
    AddEXP(food->EXP());
    // This is what OnEatRange's first test relies on: a unit with several colliders would
    // otherwise be eaten and paid for once per collider.
    food->CloseCollider();
    food->ResetMat();
    // Only the unit that brings EatNum to 1 gets the flight; the others vanish at once, which
    // limits the number of tweens when many are eaten together.
    if (++EatNum == 1) {
        FlyToMouth(food);
    } else {
        food->gameObject()->SetActive(false);
    }
    EatUnitList.emplace_back(food);
    EvtDispatcher::Trigger(Events::OnEatUnit);
}

void BasePlayer::FlyToMouth(BaseUnit* unit, std::function<void()> done) {
    eng::Transform* t = unit->transform();
    // The mouth's position is read once, so the unit flies to where the mouth was at the start of
    // the flight.
    if (EatPoint) eng::DOMove(t, EatPoint->position(), kFlySeconds);
    eng::Ref<eng::GameObject> go = unit->gameObject();
    eng::Ref<BasePlayer> self = this;
    // The callback holds Refs and tests them, since the unit or the slime may be destroyed during
    // the flight. done runs only while the slime still exists.
    eng::DOScale(t, 0.0f, kFlySeconds).OnComplete([go, self, done = std::move(done)] {
        if (go) go->SetActive(false);
        if (self && done) done();
    });
}

void BasePlayer::OnSkinChange(EvtArgs /*args*/) {}

// Adds up whole bars until the total no longer fills one. With bars 10, 20 and 30, level 1 holding
// 5 and a gain of 27, the total 32 fills 10 and 20 but not 60, so the slime rises two levels and
// keeps 2. An exactly filled bar counts as a level, leaving 0.
void BasePlayer::AddEXP(float exp) {
    exp = GameExtension::NumRound(exp, 2);
    const float total = exp + CurrentEXP;
    const int maxLV = MaxLV();
    int levels = 0;
    float sum = 0;
    while (SizeLV + levels <= maxLV) {
        const float bar = GetPlayerExp(SizeLV + levels - 1);
        sum += bar;
        if (total < sum) {
            sum -= bar;
            break;
        }
        ++levels;
    }
    float rest = total - sum;
    // Past the top the level stays, so the bar wraps instead of overfilling.
    if (SizeLV + levels > maxLV) {
        const float top = GetPlayerExp(maxLV - 1);
        // With a top bar of 100 and a total of 250, the loop takes one bar and leaves 150, which
        // wraps to 50. A zero bar is skipped because fmod by zero gives NaN.
        if (top > 0) rest = std::fmod(rest, top);
    }
    CurrentEXP = rest;
    AdjustLV(levels, rest);
    ShowFrameTip("+ " + GameExtension::ToNumString(exp, 2));
    OnExpChange(true);
}

// Pays the loss from the current bar and then from full bars of lower levels. At level 3 holding
// 5, with bars 10 and 20 below, a loss of 30 takes 5, then 20, then 5 of the 10, ending at level 1
// with 5 left. Death comes when level 1 cannot cover what remains.
void BasePlayer::LessEXP(float exp) {
    if (exp == 0) return;
    float r = GameExtension::NumRound(exp, 2);
    float cur = CurrentEXP;
    int levels = 0;
    bool dead = false;
    while (cur < r) {
        if (SizeLV + levels <= 1) {
            dead = true;
            break;
        }
        r -= cur;
        cur = GetPlayerExp(SizeLV + levels - 2);  // the full bar of the level below
        --levels;
    }
    // In the dead case the level is 1, not 0, so AdjustLV's own death test does not fire and
    // OnDeath runs once, below.
    AdjustLV(levels, dead ? std::max(0.0f, cur - r) : cur - r);
    // Seven significant digits, so the noise of float subtraction does not show.
    ShowFrameTip("- " + fmt::format("{:.7g}", r));
    OnExpChange(false);
    if (dead) OnDeath();
}

void BasePlayer::AdjustLV(int value, float exp) {
    // Stored before the hooks run, so they read the new amount.
    CurrentEXP = exp;
    const int target = std::max(1, std::min(SizeLV + value, MaxLV()));
    const bool death = SizeLV + value <= 0;
    // At the top level the clamp leaves the target unchanged, so no level-up is announced. A rise
    // of several levels calls the hooks once.
    if (target != SizeLV) {
        SizeLV = target;
        SetSize(GetSize(target - 1), true);
        MaxEXP = GetPlayerExp(target - 1);
        if (value >= 1) {
            OnLVAdd();
        } else {
            OnLVLess();
        }
        OnLVChange();
    }
    if (death) OnDeath();
}

// Many units can be eaten in one frame; only the first change shows its text, and the count
// restarts in OnUpdate.
void BasePlayer::ShowFrameTip(const std::string& text) {
    if (++UITipNum == 1) Pool_OBJ::ShowTip(text, TipPoint(), 1.0f);
}

glm::vec3 BasePlayer::TipPoint() const {
    // The 0.05 lift is in local units, so it grows with the body.
    const glm::vec3 local = (EatPoint ? EatPoint->localPosition() : glm::vec3(0.0f)) + glm::vec3(0.0f, 0.05f, 0.0f);
    return ModelTra ? ModelTra->TransformPoint(local) : transform()->TransformPoint(local);
}

void BasePlayer::OnExpChange(bool /*isAdd*/) {}
void BasePlayer::OnLVChange() {}

void BasePlayer::OnLVAdd() {
    PlaySound("身体变大时播放一次");
    EvtDispatcher::Trigger(Events::OnPlayerLevelUp);
}

void BasePlayer::OnLVLess() {}
void BasePlayer::OnDeath() {}

void BasePlayer::SetSize(float size, bool changeFar) {
    // Without this, a quick second level-up would leave two tweens pulling the scale towards
    // different sizes.
    sizeTween_.Kill();
    sizeTween_ = eng::DOScale(transform(), size, 0.5f);
    if (CameraControl::Inst) CameraControl::Inst->SetDistance(size, changeFar);
    // Mass follows volume: doubling the size makes this value eight times larger.
    const float m = UnitMass * size * size * size;
    if (rigidbody) rigidbody->set_mass(m < 10000 ? m : (m - 100000) * 0.1f + 55000);
}

void BasePlayer::SwitchSkin(int id) {
    SkinModel* skins = DataContral::Skin();
    // Skin ids count from 1, so id 3 wears the list's entry 2. A bad id changes nothing.
    if (!skins || id < 1 || id > static_cast<int>(skins->SkinList.size())) {
        eng::Log::Warning("{}: no skin {} to wear", gameObject()->name(), id);
        return;
    }
    CurrentSkinName = skins->SkinList[static_cast<std::size_t>(id - 1)]->ImageName();
    if (ModelTra) {
        for (eng::Transform* child : ModelTra->children()) {
            const std::string& name = child->gameObject()->name();
            // These two children belong to every skin and must keep their state; any other child
            // is shown only if it carries the skin's name.
            if (name == "Bone" || name == "Slm_Wings") continue;
            GameExtension::SetActiveBetter(child->gameObject(), name == CurrentSkinName);
        }
    }
    // Effects are grouped by skin name, so they must be looked up again after each change.
    EatEffect = EffectAt(Effects, CurrentSkinName + "/Saliva");
    DeathEffect = EffectAt(Effects, CurrentSkinName + "/Death");
}

void BasePlayer::SwitchWing(int index) {
    std::string wanted;
    const auto& rows = DataContral::ExcleData().m_WingData;
    if (index >= 0 && index < static_cast<int>(rows.size())) {
        wanted = rows[static_cast<std::size_t>(index)].ImageName;
    } else if (index != -1) {
        eng::Log::Warning("{}: no wing {}; none is worn", gameObject()->name(), index);
    }
    eng::Transform* wings = ModelTra ? ModelTra->Find("Slm_Wings") : nullptr;
    if (!wings) return;
    for (eng::Transform* child : wings->children()) {
        const std::string& name = child->gameObject()->name();
        if (name == "Wing_Bone") continue;
        GameExtension::SetActiveBetter(child->gameObject(), !wanted.empty() && name == wanted);
    }
}

void BasePlayer::AddAttribute(AttributeType type, float value) {
    TempAttributeValues[type] += value;
    // The controller's own bonuses write to the same table directly and so come without this
    // effect and sound.
    Celebrate();
}

void BasePlayer::Celebrate() {
    Play(LevelUpEffect);
    PlaySound("升级成功音效");
}

void BasePlayer::Attack() {
    // Stopping the old routine first keeps at most one attack running.
    StopAttack();
    attackRoutine_ = StartRoutine(IAttack());
}

eng::Routine BasePlayer::IAttack() { co_return; }

void BasePlayer::StopAttack() {
    if (attackRoutine_) StopRoutine(attackRoutine_);
    // Zero marks that no routine is held, so a repeated call does nothing.
    attackRoutine_ = 0;
}

void BasePlayer::Move(glm::vec3 /*direction*/) {}

void BasePlayer::EndGame() {
    endGame_ = true;
    // Done here because the OnUpdate that would shut the mouth is unregistered below. The
    // eat-range handler stays attached, which is why OnEatRange tests endGame_.
    SetBoolAnimator("IsEat", false);
    if (rigidbody) {
        rigidbody->set_velocity(glm::vec3(0.0f));
        rigidbody->set_isKinematic(true);
    }
    UnregisterUpdates();
}

float BasePlayer::Scale() const { return transform()->localScale().x; }

glm::vec3 BasePlayer::Pos() const { return transform()->position(); }

void BasePlayer::FreeUpdate() {
    ChackAround();
    GetBlockOBJ();
}

void BasePlayer::ChackAround() {
    // Last pass's marks are cleared before new ones are set, so units now out of range lose
    // theirs. The Refs are tested because a unit may have been destroyed since.
    for (const auto& unit : selectedUnits_) {
        if (unit) unit->SetSelectState(false);
    }
    selectedUnits_.clear();
    // The radius follows the body: at scale 10 it is 3 units. Results go into a fixed buffer, so
    // hits beyond its size are left out.
    const int n = eng::Physics::OverlapSphereNonAlloc(Pos(), Scale() * 0.3f, AroundColliders, GameLayers::UnitLayer);
    for (int i = 0; i < n; ++i) {
        BaseUnit* unit = UnitOf(AroundColliders[static_cast<std::size_t>(i)]);
        if (!unit || unit->SizeLV > SizeLV) continue;
        unit->SetSelectState(true);
        selectedUnits_.emplace_back(unit);
    }
}

void BasePlayer::GetBlockOBJ() {
    CameraControl* rig = CameraControl::Inst;
    if (!rig || !rig->CamTra || !EatPoint) return;
    const glm::vec3 cam = rig->CamTra->position();
    const glm::vec3 toMouth = EatPoint->position() - cam;
    const float distance = glm::length(toMouth);
    // Everything hidden by the last pass is shown first, so only units still in the way end up
    // hidden.
    for (const auto& unit : BlockUnitList) {
        if (unit) unit->Show();
    }
    BlockUnitList.clear();
    // Comes after the units are shown, so none stays hidden on this path, and before the division
    // by distance.
    if (distance <= 0.00001f) return;  // no direction to look along
    const glm::vec3 d = toMouth / distance;
    // The ray starts 100 units behind the camera, so units around or behind it are caught too. The
    // added 100 in length makes it end at the mouth: at a distance of 20 it runs 120.
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(cam - d * 100.0f, d, distance + 100.0f, GameLayers::UnitLayer)) {
        BaseUnit* unit = UnitOf(hit.collider);
        if (!unit) continue;
        BlockUnitList.emplace_back(unit);
        unit->Hide();
    }
}

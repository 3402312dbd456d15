/*
 * Keeps an edible map unit's worth and looks, swapping one renderer's material between its own, an
 * outlined and a see-through one. Look requests only set a wanted flag and join the free-update
 * scheduler; FreeUpdate later compares wanted with shown and touches the renderer on a difference.
 * Awake stores the material, scale and colliders that the look changes, resets and CloseCollider
 * work from, so it has to run first. Eat leaves HasCB set, which keeps later requests from
 * registering the unit again.
 */
#include "game/BaseUnit.h"

#include "core/GameExtension.h"
#include "core/GameLayers.h"
#include "core/GameSupport.h"
#include "engine/Collider.h"
#include "engine/BoxCollider.h"
#include "engine/FixedJoint.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/Rigidbody.h"
#include "engine/TrailRenderer.h"
#include "game/OBJVolume.h"
#include "model/DataContral.h"
#include "model/LevelModel.h"

#include <glm/geometric.hpp>

namespace {
constexpr int kUnitFreeUpdateTag = 1;
constexpr float kMassPerVolume = 10000.0f;
}  // namespace

// Built anew for each add and remove, so both carry the same owner and tag; the lambda itself
// cannot be compared.
EvtListener BaseUnit::FreeUpdateListener() {
    return EvtListener(this, kUnitFreeUpdateTag, [this](EvtArgs) { FreeUpdate(); });
}

void BaseUnit::Awake() {
    auto* renderer = gameObject()->GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = gameObject()->GetComponentInChildren<eng::MeshRenderer>(true);
    Renderer = renderer;
    if (renderer) {
        InitMat = renderer->sharedMaterial();
    } else {
        eng::Log::Warning("unit {} has no mesh renderer: it cannot show its looks", gameObject()->name());
    }
    InitScale = transform()->localScale();
    Colliders.clear();
    for (eng::Collider* c : gameObject()->GetComponentsInChildren<eng::Collider>(true)) Colliders.emplace_back(c);
    exp = GetEXP(SizeLV);
}

void BaseUnit::OnDestroy() {
    if (HasCB) GameSupport::RemoveListener_FreeUpdate(FreeUpdateListener());
}

float BaseUnit::GetEXP(int lv) {
    const LevelModel* level = DataContral::CurrentLevel();
    return level ? static_cast<float>(level->GetUnitEXP(lv)) : 0.0f;
}

void BaseUnit::Init() { exp = GetEXP(SizeLV); }

glm::vec3 BaseUnit::Pos() const { return transform()->position(); }

void BaseUnit::Register() {
    // HasCB is not cleared after this, so a unit adds its listener once and cannot come back after
    // Eat.
    if (HasCB) return;
    HasCB = true;
    GameSupport::AddListener_FreeUpdate(FreeUpdateListener());
}

void BaseUnit::SetSelectState(bool state) {
    Register();
    SelectState = state;
}

void BaseUnit::Hide() {
    ShowState = false;
    Register();
}

// No Register here: Hide, which clears ShowState, has already done it, and a unit not hidden has
// nothing to restore.
void BaseUnit::Show() { ShowState = true; }

// Several requests between two passes collapse into one change: a select followed by a deselect
// leaves both flags equal and costs nothing. If both looks changed, the show look is written last
// and stays.
void BaseUnit::FreeUpdate() {
    if (IsSelect != SelectState) {
        IsSelect = SelectState;
        SetSelectMat(IsSelect);
    }
    if (IsShow != ShowState) {
        IsShow = ShowState;
        SetShowMat(IsShow);
    }
}

void BaseUnit::SetSelectMat(bool isSelect) {
    eng::MeshRenderer* renderer = Renderer.get();
    if (!renderer) return;
    // Without an own material there is no name to look the outline up by, so the own look is set
    // even when selected.
    if (isSelect && InitMat) {
        renderer->set_sharedMaterial(eng::Material::Find("OutLine/" + InitMat->name()));
    } else {
        renderer->set_sharedMaterial(InitMat);
    }
}

void BaseUnit::SetShowMat(bool isShow) {
    eng::MeshRenderer* renderer = Renderer.get();
    if (!renderer) return;
    renderer->set_sharedMaterial(isShow ? InitMat : eng::Material::Find(DataContral::Config.TransparentMat));
}

void BaseUnit::Eat() { GameSupport::RemoveListener_FreeUpdate(FreeUpdateListener()); }

void BaseUnit::CloseCollider() {
    for (const auto& c : Colliders) {
        // A collider gathered in Awake may be gone by now, hence the test of each reference.
        if (c) c->set_enabled(false);
    }
    if (auto* body = gameObject()->GetComponent<eng::Rigidbody>()) body->set_isKinematic(true);
    if (auto* joint = gameObject()->GetComponent<eng::FixedJoint>()) {
        joint->set_enabled(false);  // lets go now; the component goes at the end of the frame
        eng::GameObject::Destroy(joint);
    }
}

void BaseUnit::ResetMat() {
    if (eng::MeshRenderer* renderer = Renderer.get()) renderer->set_sharedMaterial(InitMat);
}

void BaseUnit::ResetScale() { transform()->set_localScale(InitScale); }

void BaseUnit::AddTrail(float size) {
    auto* trail = gameObject()->GetComponent<eng::TrailRenderer>();
    if (!trail) trail = gameObject()->AddComponent<eng::TrailRenderer>();
    // The trail narrows to a quarter of its starting width: size 0.5 gives 1.0 at the unit and
    // 0.25 at the tail.
    trail->startWidth = 2.0f * size;
    trail->endWidth = 0.5f * size;
    trail->time = 0.1f;
    trail->set_sharedMaterial(eng::Material::Find(DataContral::Config.TrailRendererMat));
}

void BaseUnit::GetName() { Name = gameObject()->name(); }

void BaseUnit::CopyName() { eng::Log::Info("CopyName: {}", Name); }

void BaseUnit::AddCollider() {
    gameObject()->set_layer(GameLayers::Unit);
    // Looks at this object alone; a collider on a child does not stop the mesh collider from being
    // added.
    if (!gameObject()->GetComponent<eng::Collider>()) {
        auto* collider = gameObject()->AddComponent<eng::MeshCollider>();
        auto* renderer = gameObject()->GetComponent<eng::MeshRenderer>();
        if (renderer && renderer->mesh()) {
            collider->SetMesh(*renderer->mesh());
        } else {
            eng::Log::Warning("unit {} has no mesh for its collider", gameObject()->name());
        }
    }
    if (!gameObject()->GetComponent<eng::Rigidbody>()) gameObject()->AddComponent<eng::Rigidbody>();
}

void BaseUnit::GetMass(int sampleCount) {
    auto* body = gameObject()->GetComponent<eng::Rigidbody>();
    if (!body) {
        eng::Log::Warning("unit {} has no rigid body to weigh", gameObject()->name());
        return;
    }
    // A sampled volume of 0.002 gives a mass of 20.
    body->set_mass(OBJVolume::GetCalculateVolume(gameObject(), sampleCount) * kMassPerVolume);
}

void BaseUnit::GetBound() {
    const GameExtension::Bounds b = GameExtension::GetLocalBounds_Prefab(gameObject(), true);
    // Only the x scale is used, so the result holds for evenly scaled units: a 3 by 4 by 0 box at
    // scale 2 gives 5 * 2 = 10.
    BoundBoxSize = glm::length(b.size) * transform()->lossyScale().x;
}

void BaseUnit::Custom() {
    auto* mesh = gameObject()->GetComponent<eng::MeshCollider>();
    // An enabled mesh collider ends it here with the boxes untouched, so a second call changes
    // nothing.
    if (!mesh || mesh->enabled()) return;
    mesh->set_enabled(true);
    for (auto* box : gameObject()->GetComponentsInChildren<eng::BoxCollider>(true)) box->set_enabled(false);
}

void BaseUnit::ChangeIsCollision() {
    if (auto* mesh = gameObject()->GetComponent<eng::MeshCollider>()) mesh->set_isTrigger(!IsCollision);
}

void BaseUnit::ChangeIsStand() {
    if (auto* body = gameObject()->GetComponent<eng::Rigidbody>()) body->set_isKinematic(IsStand);
}

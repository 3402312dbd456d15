/*
 * Hands out pooled objects by name and keeps a second, static queue for tentacles, which are
 * parked instead of going back to the pool. RemoveTentacle parks one and GetTentacle takes the
 * oldest live one before it spawns another. A tip goes through GetUITip for its place on the panel
 * root, then gets its text, scale and position.
 */
#include "present/Pool_OBJ.h"

#include "core/GameExtension.h"
#include "present/Tip.h"
#include "ui/UIRoot.h"

#include <algorithm>

namespace {
constexpr glm::vec3 kTentacleParking{0.0f, 10000.0f, 0.0f};
}

eng::Transform* Pool_OBJ::GetResources(std::string_view name, eng::Transform* parent) {
    return Spawn(name, parent);
}

eng::Transform* Pool_OBJ::GetResources(std::string_view name, float scale) {
    return Scaled(Spawn(name, nullptr), scale);
}

eng::Transform* Pool_OBJ::GetTentacle() {
    if (IsDestroy) return nullptr;
    // Parked ones may have gone with the scene they were lent to.
    while (!TentacleQueue.empty()) {
        eng::Transform* t = TentacleQueue.front().get();
        // Popped before the check, so a destroyed entry is dropped for good and the loop moves on
        // to the next.
        TentacleQueue.pop_front();
        if (!GameExtension::IsDestroyed(t)) return t;
    }
    return Spawn("Tentacl_UV", nullptr);
}

void Pool_OBJ::RemoveTentacle(eng::Transform* tra) {
    if (!tra) return;
    tra->set_position(kTentacleParking);
    // Queued twice it would be handed out to two owners at once.
    const bool queued = std::any_of(TentacleQueue.begin(), TentacleQueue.end(),
                                    [tra](const eng::Ref<eng::Transform>& r) { return r.get() == tra; });
    if (!queued) TentacleQueue.emplace_back(tra);
}

Tip* Pool_OBJ::GetUITip() {
    UIRoot* ui = UIRoot::Inst;
    if (!ui || !ui->Root) {
        eng::Log::Warning("Pool_OBJ: no panel root to show a tip on");
        return nullptr;
    }
    eng::Transform* t = GetResources("UITip", ui->Root);
    return t ? t->gameObject()->GetComponent<Tip>() : nullptr;
}

void Pool_OBJ::ShowTip(const std::string& info, const glm::vec3& worldPos, float scale) {
    Tip* tip = GetUITip();
    if (!tip) return;
    tip->Init(info);
    tip->transform()->set_localScale(glm::vec3(scale));
    // Inst needs no check here: GetUITip returns a tip only when the UI root exists.
    tip->transform()->set_position(UIRoot::Inst->GetUIPos(worldPos));
}

void Pool_OBJ::Reset() {
    PoolFront::Reset();
    TentacleQueue.clear();
}

void Pool_OBJ::Awake() {
    PoolFront::Awake();
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

void Pool_OBJ::OnDestroy() {
    // Worked out before the base OnDestroy runs, so it does not depend on what that does to Tra. A
    // front-end other than the one Tra points at leaves the shared queue alone.
    const bool mine = !Tra || Tra.get() == transform();
    PoolFront::OnDestroy();
    if (mine) TentacleQueue.clear();
}

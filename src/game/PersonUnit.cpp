/*
 * Gives a map unit one of four looks at random when it wakes, then checks at each update whether
 * it is in the main camera's view and switches its model on or off to match.
 */
#include "game/PersonUnit.h"

#include "core/ToolManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/MapTemplates.h"
#include "present/CameraControl.h"

#include <array>

void PersonUnit::RegisterMapKind() {
    MapTemplates::RegisterKind("PersonUnit", [](eng::GameObject& unit, const nlohmann::json& /*node*/) {
        unit.AddComponent<PersonUnit>();
    });
}

void PersonUnit::Awake() {
    ActiveUnit::Awake();
    RunRange = kRunRange;
    if (eng::Animator* a = animator.get()) {
        a->cullingMode = eng::AnimatorCullingMode::CullCompletely;
        a->keepAnimatorStateOnDisable = true;
    }
    const std::array<int, 2> look{0, ToolManager::getRandoms(1, kLookCount + 1)};
    ToolManager::SetAllChildActiveState(ModelTra.get(), false, look);
}

void PersonUnit::OnUpdate() {
    ActiveUnit::OnUpdate();
    eng::Transform* model = ModelTra.get();
    CameraControl* rig = CameraControl::Inst;
    if (!model || !rig) return;
    const bool visible = rig->Check_WoldPointIsVisableInMainCamera_ByBonds(Pos(), glm::vec3(2.0f));
    // IsShow holds the state last applied, so SetActive runs on a change and not at every update.
    if (visible == IsShow) return;
    IsShow = visible;
    model->gameObject()->SetActive(visible);
}

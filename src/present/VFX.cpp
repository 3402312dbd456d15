#include "present/VFX.h"

#include "core/ToolManager.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "present/Tip.h"
#include "ui/UIRoot.h"

eng::Transform* VFX::GetResources(std::string_view name) { return Spawn(name, nullptr); }

eng::Transform* VFX::GetResources(std::string_view name, eng::Transform* parent) { return Spawn(name, parent); }

eng::Transform* VFX::GetTentacle(eng::Transform* parent) { return Spawn("Tentacl_UV", parent); }

void VFX::ShowTip(const std::string& info, const glm::vec3& worldPos) {
    UIRoot* ui = UIRoot::Inst;
    if (!ui || !ui->Root) {
        eng::Log::Warning("VFX: no panel root to show a tip on");
        return;
    }
    eng::Transform* tip = Spawn("UITip", ui->Root);
    if (!tip) return;
    if (auto* text = eng::WidgetLookup::Find<eng::Text>(*tip, "Tip/Text")) text->set_text(info);
    tip->set_localScale(glm::vec3(1.0f));
    tip->set_position(ui->GetUIPos(worldPos));
    // The self-return timer knows only the boot pools: this pool takes its tips back here. The tip
    // sits on the persistent panel root, so a scene change may have put another scene's pool here
    // by then; that one would leave it behind, so it goes for good instead.
    ToolManager::DoAction(
        Tip::LifeTime,
        [tip] {
            eng::GameObject* go = tip->gameObject();
            if (eng::ObjectPool* p = pool.get(); p && p->IsSpawned(go)) {
                p->Despawn(go);
            } else {
                eng::GameObject::Destroy(go);
            }
        },
        tip);
}

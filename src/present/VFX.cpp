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
    // The self-return timer knows only the boot pools: this pool takes its tips back here (a tip
    // outliving its scene's pool is destroyed then, as anything handed back to a pool that did not
    // lend it).
    ToolManager::DoAction(Tip::LifeTime, [tip] { RemoveResources(tip); }, tip);
}

/*
 * Puts pooled number labels on the map. Awake publishes the instance in Inst for other code to
 * reach, and ShowTip borrows a label from Pool_OBJ, parents it here and fills it in.
 */
#include "present/WorldCanvas.h"

#include "core/GameExtension.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "present/Pool_OBJ.h"

void WorldCanvas::Awake() {
    Inst = this;
    Tip = transform()->Find("Tip");
}

void WorldCanvas::OnDestroy() {
    // Clears Inst only while it still points here, so a canvas that has since replaced this one
    // stays registered.
    if (Inst == this) Inst = nullptr;
}

void WorldCanvas::ShowTip(const glm::vec3& pos, int lv) {
    if (lv == 0) return;
    eng::Transform* tip = Pool_OBJ::GetResources("WorldTip", transform());
    if (!tip) return;  // the pool is gone (scene teardown)
    tip->set_position(glm::vec3(pos.x, TipHeight, pos.z));
    if (auto* text = eng::WidgetLookup::Find<eng::Text>(*tip, "Tip/Text")) text->set_text(GameExtension::ToNumString(lv, 1));
    GameExtension::SetActiveBetter(tip->gameObject(), true);
}

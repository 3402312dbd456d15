/*
 * Gives panels their shared canvas order, visibility and closing. Destroy and OnDestroy both lead
 * to Close, and closed_ lets only the first of them run it.
 */
#include "ui/BasePanel.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "model/DataContral.h"
#include "ui/UIRoot.h"

void BasePanel::SetCurrentSortLayer(int layer) {
    currentSortLayer = layer;
    if (auto* canvas = gameObject()->GetComponent<eng::Canvas>()) canvas->set_sortingOrder(layer);
}

void BasePanel::Start() {
    if (auto* canvas = gameObject()->GetComponent<eng::Canvas>()) canvas->set_overrideSorting(true);
}

void BasePanel::Init() {
    if (!UIRoot::Inst) return;
    if (BasePanel* tutorial = UIRoot::Inst->FindByTypeName(UIRoot::kTutorialPanel)) tutorial->transform()->SetAsLastSibling();
}

void BasePanel::Close() { DataContral::SaveData(); }

void BasePanel::Destroy() {
    // Set before the object is destroyed, so the OnDestroy that follows does not close the panel a
    // second time.
    closed_ = true;
    Close();
    eng::GameObject::Destroy(gameObject());
}

void BasePanel::OnDestroy() {
    if (closed_) return;
    closed_ = true;
    Close();
}

void BasePanel::Hide() { gameObject()->SetActive(false); }

void BasePanel::Show() { gameObject()->SetActive(true); }

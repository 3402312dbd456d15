/*
 * Sends an "upgrade" analytics event with the item's level and name, or nothing without a model or
 * SDK manager.
 */
#include "ui/MainItemCom.h"

#include "model/BaseItemModel.h"
#include "sdk/SDKManager.h"

void MainItemCom::AddLVCB() {
    if (!ItemModel || !SDKManager::Inst) return;
    SDKManager::Inst->SendEvent("upgrade", {{"number4", std::to_string(ItemModel->LV())}, {"type", ItemName(ItemModel->ID)}});
}

/*
 * Works out a skin's display state on demand from the current world's play count and skin model,
 * keeping no copy, so screens see changes at once. With no world the play count is 0, and with no
 * skin model a skin reads as locked and unselected.
 */
#include "model/SkinItemModel.h"

#include "model/DataContral.h"
#include "model/ListIndex.h"
#include "model/SkinModel.h"

std::string SkinItemModel::GradeIcon() const {
    return ListIndex::At(DataContral::Config.SkinGradeIcons, static_cast<int>(Data.Grade), "SkinItemModel.GradeIcon");
}

namespace {
int PlayCount() {
    const WorldModel* world = DataContral::CurrentWorld();
    return world && world->Info ? world->PlayNum() : 0;
}
}  // namespace

bool SkinItemModel::IsCanUnlock() const { return DataContral::IsDebug || PlayCount() >= Data.UnlockTime; }

int SkinItemModel::RemainTime() const { return Data.UnlockTime - PlayCount(); }

// Debug data answers before the save is touched; otherwise asking about an id with no entry adds a
// false one.
bool SkinItemModel::IsUnlock() const {
    if (DataContral::IsDebug) return true;
    SkinModel* skins = DataContral::Skin();
    return skins && skins->GetSkinState(ID());
}

int SkinItemModel::UseADNum() const {
    SkinModel* skins = DataContral::Skin();
    return skins ? skins->GetADNum(ID()) : 0;
}

bool SkinItemModel::IsSelect() const {
    const SkinModel* skins = DataContral::Skin();
    return skins && skins->CurrentSkinID() == ID();
}

#pragma once
#include "config/ConfigEnums.h"
#include "model/SkinInfo.h"
#include "model/SkinItemModel.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The world's skins and wings: which skins are unlocked, the rewarded videos towards each, the
// selected skin, the wing reached and the bar towards the next one, and their attribute bonuses.
class SkinModel {
public:
    SkinModel() = default;
    SkinModel(const SkinModel&) = delete;
    SkinModel& operator=(const SkinModel&) = delete;

    SkinInfo* Info = nullptr;  // into the save tree
    std::vector<std::unique_ptr<SkinItemModel>> SkinList;  // SkinData order
    std::map<int, SkinItemModel*> SkinDictionary;

    // On a new save, every skin needing no video starts unlocked; skin 0 (none) becomes skin 1.
    void Init(SkinInfo& skinInfo);

    int CurrentSkinID() const { return Info->CurrentSelectSkinID; }
    // Null (logged) when the selected id has no row.
    SkinItemModel* CurrentSkinModel() const { return GetItemModel(CurrentSkinID()); }
    SkinItemModel* GetItemModel(int skinID) const;
    int LastUnlockSkin() const { return Info->LastUnlockSkin; }

    // Absent entries are made (false / 0) in the save record.
    bool GetSkinState(int id);
    void SetSkinState(int id, bool state);
    void UnlockItem(int id) { SetSkinState(id, true); }
    int GetADNum(int id);
    // One more video towards the skin; unlocks it once the count reaches its ADTime.
    void AddADNum(int id);
    // Wears the skin: refreshes the totals the skins feed, then Events::OnSkinChange. The same id,
    // or one with no row, does nothing.
    void Select(int id);
    // After a finished game: the first skin whose UnlockTime equals the play count becomes
    // LastUnlockSkin.
    void ChackNewUnlockSkin();

    float WingProgress() const { return Info->WingProgress; }
    void SetWingProgress(float progress) { Info->WingProgress = progress; }
    // Adds step to the wing bar unless the last wing is reached, keeping it at most 1; true when
    // the bar is full (the new-wing offer is due).
    bool AddWingProgress(float step);
    int WingIndex() const { return Info->WingIndex; }
    int NextWingIndex() const;
    std::string NextWingIcon() const;
    bool IsWingMax() const;
    // The next wing: the bar empties and the totals the wings feed are refreshed.
    void UnlockWing();

    // The wing's plus the selected skin's bonus of type (first matching entry of each).
    float GetAttribute(AttributeType type) const;

private:
    void RefreshAttributes(std::initializer_list<AttributeType> types) const;
};

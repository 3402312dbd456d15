#pragma once
#include "config/AttributeTypeData.h"
#include "config/ConfigEnums.h"
#include "model/BaseItemModel.h"
#include "model/EvolveInfo.h"

#include <map>
#include <vector>

class WorldModel;

// The main mode's three upgrade items (size, game time, experience) and the attribute totals
// gameplay and screens read: item values plus the skin and wing bonuses.
class EvolveModel {
public:
    EvolveModel() = default;
    EvolveModel(const EvolveModel&) = delete;
    EvolveModel& operator=(const EvolveModel&) = delete;

    EvolveInfo* Info = nullptr;  // into the save tree
    WorldModel* World = nullptr;
    BaseItemModel Size;      // 101
    BaseItemModel GameTime;  // 102
    BaseItemModel EXP;       // 103
    std::vector<BaseItemModel*> ItemModels;  // Size, GameTime, EXP
    std::map<int, AttributeTypeData> AttributeDatas;
    std::map<AttributeType, float> AttributeValues;

    // Builds the items and every total; the world's skin model must exist already.
    void Init(EvolveInfo& info, WorldModel* world);
    // Nothing of the upgrades waits for the other models.
    void LaterInit() {}
    // Back to rank 0, level 0 on a new level; refreshes InitLevel, GameTime and AddEXPScale.
    void CleanData();

    // The row whose ID is the type's number, or null.
    const AttributeTypeData* GetAttributeData(AttributeType type) const;
    // 0 for a total that does not exist.
    float GetAttribute(AttributeType type) const;
    int GetAttribute_Int(AttributeType type) const { return static_cast<int>(GetAttribute(type)); }
    // Recomputes one total (and the total that depends on it, first), then raises
    // Events::OnAttributeRefresh with the type.
    void RefreshAttributeValue(AttributeType type);

    // Game seconds before items and skins: 35 on the first level, 30 on every later one.
    static constexpr float kFirstLevelBaseTime = 35.0f;
    static constexpr float kBaseTime = 30.0f;
    static constexpr float kBaseMoveSpeed = 1.2f;

private:
    float SkinBonus(AttributeType type) const;
};

/*
 * Combines the values of three upgrade items with the skin bonuses into cached totals that
 * GetAttribute reads. Init binds the items to the save and computes each total once. The cache
 * does not follow its sources, so whoever changes an item or a skin must call
 * RefreshAttributeValue for the type concerned.
 */
#include "model/EvolveModel.h"

#include "core/EvtDispatcher.h"
#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/SkinModel.h"

void EvolveModel::Init(EvolveInfo& info, WorldModel* world) {
    Info = &info;
    World = world;
    Size.Init(101, info.Size, Events::OnMainItemUp, Events::OnMainItemAdvanced);
    GameTime.Init(102, info.GameTime, Events::OnMainItemUp, Events::OnMainItemAdvanced);
    EXP.Init(103, info.EXP, Events::OnMainItemUp, Events::OnMainItemAdvanced);
    ItemModels = {&Size, &GameTime, &EXP};

    AttributeDatas.clear();
    for (const AttributeTypeData& row : DataContral::ExcleData().m_AttributeTypeData) {
        if (!AttributeDatas.emplace(row.ID, row).second) {
            eng::Log::Error("EvolveModel: AttributeTypeData id {} appears twice; the first row is used", row.ID);
        }
    }

    // The stored numbers are not read: the map only says which totals exist.
    for (const auto& member : EnumMembers<AttributeType>()) info.Attribute.try_emplace(member.value, 0.0f);
    AttributeValues.clear();
    for (const auto& [type, stored] : info.Attribute) AttributeValues[type] = 0.0f;
    // MoveSpeed ends up right whatever the map order, because refreshing AddMoveSpeedScale
    // computes it again.
    for (const auto& [type, stored] : info.Attribute) RefreshAttributeValue(type);
}

// Skin bonuses survive the reset. Refreshing GameTime also picks up the base time of the level
// that is current at this moment.
void EvolveModel::CleanData() {
    for (BaseItemModel* item : ItemModels) {
        item->Info->Rank = 0;
        item->Info->Lv = 0;
    }
    RefreshAttributeValue(AttributeType::InitLevel);
    RefreshAttributeValue(AttributeType::GameTime);
    RefreshAttributeValue(AttributeType::AddEXPScale);
}

const AttributeTypeData* EvolveModel::GetAttributeData(AttributeType type) const {
    auto it = AttributeDatas.find(static_cast<int>(type));
    return it == AttributeDatas.end() ? nullptr : &it->second;
}

float EvolveModel::GetAttribute(AttributeType type) const {
    auto it = AttributeValues.find(type);
    return it == AttributeValues.end() ? 0.0f : it->second;
}

float EvolveModel::SkinBonus(AttributeType type) const {
    return World && World->Skin ? World->Skin->GetAttribute(type) : 0.0f;
}

void EvolveModel::RefreshAttributeValue(AttributeType type) {
    float total = 0.0f;
    switch (type) {
        case AttributeType::InitLevel:
            total = Size.Value() + SkinBonus(type);
            break;
        case AttributeType::GameTime: {
            // Without a world or its record the later-level base of 30 applies.
            const bool firstLevel = World && World->Info && World->CurrentLevel() == 0;
            total = GameTime.Value() + (firstLevel ? kFirstLevelBaseTime : kBaseTime) + SkinBonus(type);
            break;
        }
        case AttributeType::MoveSpeed:
            // A scale of 0.25 gives 1.2 x 1.25 = 1.5.
            total = kBaseMoveSpeed * (1.0f + GetAttribute(AttributeType::AddMoveSpeedScale));
            break;
        case AttributeType::AddEXPScale:
            total = EXP.Value() + SkinBonus(type);
            break;
        case AttributeType::AddMoveSpeedScale:
            total = SkinBonus(type);
            break;
        default:  // AddEXP, AddEndIncomeScale, AddCollectScale: nothing feeds them
            break;
    }
    // Must be stored before the dependent refresh below, since MoveSpeed reads the scale back
    // through GetAttribute. The dependent type's event therefore goes out before this type's own.
    AttributeValues[type] = total;
    if (type == AttributeType::AddEXPScale) RefreshAttributeValue(AttributeType::AddEXP);
    if (type == AttributeType::AddMoveSpeedScale) RefreshAttributeValue(AttributeType::MoveSpeed);
    EvtDispatcher::Trigger(Events::OnAttributeRefresh, type);
}

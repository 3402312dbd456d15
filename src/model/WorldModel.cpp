/*
 * Builds a world's sub-models over its save record and applies the changes that span them.
 * InitData must run first, since the other methods follow Info and the sub-model pointers
 * unchecked; LaterInit is a second pass for work that needs all models in place. Currency changes
 * and finished games are announced by events, while moving to another level ends in a save.
 */
#include "model/WorldModel.h"

#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/DayTaskModel.h"
#include "model/EquipModel.h"
#include "model/EvolveModel.h"
#include "model/LevelModel.h"
#include "model/RunGameModel.h"
#include "model/SkinModel.h"
#include "model/TutorialLevelModel.h"

#include <algorithm>
#include <cmath>

void WorldModel::SetCurrency(CurrencyType type, float delta) { SetCurrency(static_cast<int>(type), delta); }

void WorldModel::SetCurrency(int type, float delta) {
    if (type < 0 || type >= WorldInfo::kCurrencySlots) {
        eng::Log::Error("SetCurrency: no currency slot {}", type);
        return;
    }
    // A balance that is not a number would be lost at the next save.
    if (!std::isfinite(delta)) {
        eng::Log::Error("SetCurrency: refused a change of {} to currency {}", delta, type);
        return;
    }
    float& balance = Info->Currency[static_cast<std::size_t>(type)];
    // Spending 100 from a balance of 80 leaves 0, yet the event still carries -100, so listeners
    // cannot take delta as the amount really moved.
    balance = std::max(0.0f, balance + delta);
    EvtDispatcher::Trigger(Events::OnCurrencyChange, static_cast<CurrencyType>(type), delta);
}

float WorldModel::GetReward(CurrencyType type) { return Info->RewardNum[type]; }

void WorldModel::SetReward(CurrencyType type, float amount) { Info->RewardNum[type] = amount; }

void WorldModel::InitData(WorldInfo& info) {
    Info = &info;
    // This order is the start-up order of the whole model layer; later models read earlier ones.
    Equip = std::make_shared<EquipModel>();
    Equip->Init(info.EquipInfo);
    Skin = std::make_shared<SkinModel>();
    Skin->Init(info.SkinInfo);
    DayTask = std::make_shared<DayTaskModel>(kDayTaskNum);
    DayTask->Init(info.DayTaskInfo);
    EvolveSystem = std::make_shared<EvolveModel>();
    EvolveSystem->Init(info.EvolveInfo, this);
    const auto rows = DataContral::ExcleData().m_LevelData.size();
    // Growing the vector can move its records and would leave earlier references dangling. It is
    // never shrunk, so records beyond the table are kept.
    if (info.LevelInfos.size() < rows) info.LevelInfos.resize(rows);  // before any model holds one
    Levels.clear();
    for (std::size_t i = 0; i < rows; ++i) {
        auto level = std::make_shared<LevelModel>();
        level->Init(info.LevelInfos[i], static_cast<int>(i));
        Levels.push_back(std::move(level));
    }
    auto tutorial = std::make_shared<TutorialLevelModel>();
    tutorial->Init(TutorialInfo, 0);
    TutorialModel = std::move(tutorial);
    RunGame = std::make_shared<RunGameModel>();
    RunGame->Init(info.RunGame);
    // Listeners that do nothing, kept so that events reach the models in the designed order.
    EvtDispatcher::AddListener(Events::OnOfflineBack, EvtListener(this, kListenerTag, [](EvtArgs) {}));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, kListenerTag, [](EvtArgs) {}));
}

void WorldModel::LaterInit() {
    Equip->LaterInit();
    EvolveSystem->LaterInit();
    // Raised last, so listeners find the equipment and EvolveModel passes done.
    EvtDispatcher::Trigger(Events::OnLaterInit);
}

void WorldModel::AddLevel(int index) {
    if (IsTutorial) {
        IsTutorial = false;
        return;
    }
    constexpr int kLast = WorldInfo::kLevelSlots - 1;
    // The last index is 8: from 8, -1 stays at 8, while an index of 12 becomes 8 and -3 becomes 0.
    Info->CurrentLevel = index == -1 ? std::min(Info->CurrentLevel + 1, kLast) : std::clamp(index, 0, kLast);
    Info->RewardNum[CurrencyType::Coin] = 1000.0f;
    EvolveSystem->CleanData();
    Info->MaxSizeProgress = 0.0f;
    // Saved after all the resets, so the stored record never pairs the new level with the old
    // level's progress.
    DataContral::SaveData();
}

void WorldModel::AddPlayNum() {
    // The count goes up first because the skins compare their UnlockTime with the new value.
    ++Info->PlayNum;
    Skin->ChackNewUnlockSkin();
    EvtDispatcher::Trigger(Events::OnFinishGame);
}

#include "model/WorldModel.h"

#include "engine/Log.h"
#include "model/DataContral.h"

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
    balance = std::max(0.0f, balance + delta);
    EvtDispatcher::Trigger(Events::OnCurrencyChange, static_cast<CurrencyType>(type), delta);
}

float WorldModel::GetReward(CurrencyType type) { return Info->RewardNum[type]; }

void WorldModel::SetReward(CurrencyType type, float amount) { Info->RewardNum[type] = amount; }

void WorldModel::InitData(WorldInfo& info) {
    Info = &info;
    // The sub-models come in this order: equipment, skins, daily tasks, upgrades, one level per
    // LevelData row, the tutorial level, the runner.
    // Listeners that do nothing, kept so that events reach the models in the designed order.
    EvtDispatcher::AddListener(Events::OnOfflineBack, EvtListener(this, kListenerTag, [](EvtArgs) {}));
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, kListenerTag, [](EvtArgs) {}));
}

void WorldModel::LaterInit() { EvtDispatcher::Trigger(Events::OnLaterInit); }

void WorldModel::AddLevel(int index) {
    if (IsTutorial) {
        IsTutorial = false;
        return;
    }
    constexpr int kLast = WorldInfo::kLevelSlots - 1;
    Info->CurrentLevel = index == -1 ? std::min(Info->CurrentLevel + 1, kLast) : std::clamp(index, 0, kLast);
    Info->RewardNum[CurrencyType::Coin] = 1000.0f;
    Info->MaxSizeProgress = 0.0f;
    DataContral::SaveData();
}

void WorldModel::AddPlayNum() {
    ++Info->PlayNum;
    EvtDispatcher::Trigger(Events::OnFinishGame);
}

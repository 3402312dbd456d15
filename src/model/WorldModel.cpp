#include "model/WorldModel.h"

#include "engine/Log.h"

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

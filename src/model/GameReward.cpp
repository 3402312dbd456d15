/*
 * Turns progress into coins: 1000 at 0.25 pays 250, while 1000 at 0.1 is lifted from 100 to 200.
 */
#include "model/GameReward.h"

#include "model/LevelModel.h"
#include "model/WorldModel.h"

#include <algorithm>
#include <cmath>

int GameReward::Coins(float rewardCoin, float expProgress) {
    const float progress = std::clamp(expProgress, 0.0f, 1.0f);
    return std::max(static_cast<int>(std::trunc(rewardCoin * progress)), kMinimumCoins);
}

int GameReward::Pay(WorldModel& world, float expProgress) {
    // The reward is read before AddLevel, so the finished level sets the coins.
    const LevelModel* level = world.CurrentLevelModel();
    const int coins = Coins(level ? level->RewardCoin() : 0.0f, expProgress);
    world.SetCurrency(CurrencyType::Coin, static_cast<float>(coins));
    if (expProgress >= 1.0f) world.AddLevel(-1);
    return coins;
}

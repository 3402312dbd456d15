#pragma once

class WorldModel;

// What the results screen pays for a main-mode game without the video multiplier: coins for the
// size progress reached, and the next level once the target size was reached.
class GameReward {
public:
    static constexpr int kMinimumCoins = 200;

    // max(trunc(rewardCoin x expProgress), kMinimumCoins); progress is clamped to 0..1.
    static int Coins(float rewardCoin, float expProgress);
    // Pays the coins of the world's current level and, at progress 1, advances the level (which
    // resets the main upgrades). The coins paid.
    static int Pay(WorldModel& world, float expProgress);
};

#pragma once
#include "model/LevelModel.h"

// The level of the tutorial game: the first LevelData row's numbers, the tutorial curves of
// MapData and a fixed base reward.
class TutorialLevelModel : public LevelModel {
public:
    static constexpr float kRewardCoin = 100.0f;

    void InitData() override;
    float RewardCoin() const override { return kRewardCoin; }
};

#pragma once
#include "model/BoxRewardType.h"

#include <string>

// One reward of the slot box: a bonus for the running game or coins, with its label and icon.
class BoxReward {
public:
    static constexpr int kCoinIcons = 15;

    BoxRewardType RewardType = BoxRewardType::Speed;
    float Value = 0.0f;

    BoxReward() = default;
    explicit BoxReward(BoxRewardType type) : RewardType(type) {}
    BoxReward(BoxRewardType type, float value) : RewardType(type), Value(value) {}

    void SetValue(float value) { Value = value; }
    // "速度", "经验", "时间", "金币"; empty for a type outside the four.
    std::string Name() const;
    // "+20%" for the fractions, "+4" for seconds and coins.
    std::string ValueStr() const;
    // Resource path of the icon; empty for a type outside the four.
    std::string Icon() const;
    float IconSize() const { return RewardType == BoxRewardType::Coin ? 0.7f : 1.0f; }
    // Pays Value x multiple: the bonuses go to the running game, coins fly to the balance (or are
    // credited at once when no flight is shown).
    void GetReward(float multiple) const;
};

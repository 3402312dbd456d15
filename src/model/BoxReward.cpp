/*
 * Describes a box reward for display and pays it out. The name, text and icon depend only on the
 * type and the base Value, while GetReward applies the multiple. Coins go to the currency hook,
 * and the other kinds go to the running game.
 */
#include "model/BoxReward.h"

#include "core/GameExtension.h"
#include "engine/Log.h"
#include "model/IGameBonus.h"
#include "model/ModelHooks.h"

std::string BoxReward::Name() const {
    switch (RewardType) {
        case BoxRewardType::Speed: return "速度";
        case BoxRewardType::EXP: return "经验";
        case BoxRewardType::GameTime: return "时间";
        case BoxRewardType::Coin: return "金币";
    }
    // Reached only when RewardType holds a number outside the enum.
    return {};
}

std::string BoxReward::ValueStr() const {
    std::string text = "+";
    switch (RewardType) {
        case BoxRewardType::Speed:
        case BoxRewardType::EXP:
            // These two are stored as fractions: 0.15 is shown as 15 with a percent sign, whereas
            // time and coins are shown as they are.
            text += GameExtension::ToNumString(Value * 100.0f, 0);
            text += '%';
            return text;
        case BoxRewardType::GameTime:
        case BoxRewardType::Coin:
            text += GameExtension::ToNumString(Value, 0);
            return text;
    }
    return {};
}

std::string BoxReward::Icon() const {
    switch (RewardType) {
        case BoxRewardType::Speed: return "Icon/Attribute/AddMoveSpeedScale";
        case BoxRewardType::EXP: return "Icon/Attribute/AddEXPScale";
        case BoxRewardType::GameTime: return "Icon/Attribute/GameTime";
        case BoxRewardType::Coin: return "Icon/Attribute/Coin";
    }
    return {};
}

void BoxReward::GetReward(float multiple) const {
    const float v = Value * multiple;
    // Coins are handled before the game lookup, so they are paid even when no game is running: a
    // Value of 20 with a multiple of 2 credits 40.
    if (RewardType == BoxRewardType::Coin) {
        ModelHooks::CreditCurrency(CurrencyType::Coin, v, kCoinIcons, glm::vec3(0.0f));
        return;
    }
    IGameBonus* game = ModelHooks::GameBonus;
    // The bonus is dropped with a warning here, not kept for the next game.
    if (!game) {
        eng::Log::Warning("BoxReward: no game is running to take a {} bonus of {}", Name(), v);
        return;
    }
    switch (RewardType) {
        case BoxRewardType::Speed: game->AddMoveSpeedScale(v); break;
        case BoxRewardType::EXP: game->AddEXPScale(v); break;
        case BoxRewardType::GameTime: game->AddGameTime(v); break;
        default: eng::Log::Error("BoxReward: reward type {} pays nothing", static_cast<int>(RewardType)); break;
    }
}

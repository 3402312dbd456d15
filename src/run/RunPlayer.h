#pragma once
#include "game/BasePlayer.h"

#include <map>
#include <string>

// The runner's slime: curves, start level and speed from the runner's progress, no wings, and
// for the boss a stock of SizeLV x 20 units shared evenly among the kinds of food eaten on the
// track. Falling below level 1 (a door or a trap) ends the run at once as a loss.
class RunPlayer : public BasePlayer {
public:
    static constexpr int RunMaxLV = 20;
    static constexpr int StockPerLevel = 20;
    // The runner's curve sizes are in track units, a slime as wide as one unit at size 1; the
    // slime's model is a tenth of that at scale 1.
    static constexpr float BodyScale = 10;

    // The first unit of each Name eaten in this run.
    std::map<std::string, eng::Ref<BaseUnit>> FoodDictionary;
    eng::Ref<eng::ParticleSystem> FootprintEffect;

    void Init() override;
    void StartGame() override;
    int GetInitLV() override;
    float GetSize(int index) override;
    float GetPlayerExp(int index) override;
    int MaxLV() override;
    float MoveSpeed() override;
    void OnEatUnit(BaseUnit* unit) override;
    void EatFood(BaseUnit* food) override;
    void OnExpChange(bool isAdd) override;
    void OnLVAdd() override;
    void OnLVLess() override;
    void OnLVChange() override;
    void OnDeath() override;
    void SwitchSkin(int id) override;
    // size is a size of the runner's curve.
    void SetSize(float size, bool changeFar) override;
    // Frozen, and the stock for the boss rebuilt from FoodDictionary.
    void EndGame() override;
    void OnAttack(const std::string& key) override;
    void Attack() override;
    eng::Routine IAttack() override;

    // The run's progress on the runner HUD.
    void RefreshUI();
    // The hurt reaction when the boss reaches the slime.
    void Hurt();
    void LateUpdate() override;
    // The body's size in the runner's curve units (a running size animation lags behind).
    float CurveSize() const;

private:
    static void SetBossSpeed(float speedMultiple);
};

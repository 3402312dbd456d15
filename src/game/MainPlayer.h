#pragma once
#include "game/BasePlayer.h"

class GamePanel;

// The slime of the main mode and the tutorial game: curves from the current level, bonuses from
// the attribute totals, progress to the in-game HUD, the slot box, and the spit routine that
// fires the eaten units at the boss.
class MainPlayer : public BasePlayer {
public:
    // Units fired per 0.05 s tick by a spit routine that starts with count units.
    static int ShotsPerTick(int count);

    void Init() override;
    void StartGame() override;
    int GetInitLV() override;
    float GetSize(int index) override;
    float GetPlayerExp(int index) override;
    int MaxLV() override;
    float MoveSpeed() override;
    void OnEatUnit(BaseUnit* unit) override;
    void AddEXP(float exp) override;
    void OnSkinChange(EvtArgs args) override;
    void OnLVAdd() override;
    void OnLVChange() override;
    void Attack() override;
    eng::Routine IAttack() override;
    void Move(glm::vec3 direction) override;

    void OnMainItemUp(const EvtArgs& args);
    // Upright at (0, 0.05, 0), where the boss arena expects the slime.
    void ResetTra();
    // Flies the box into the mouth, then opens the slot-box reel.
    void EatLaBaBox(BaseUnit* box);
    void Hurt();

    // Once per frame with a bite (or a level change): the HUD's progress, and the boss stage
    // once the map is eaten empty.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The in-game HUD when it is open.
    static GamePanel* HUD();
    void RefreshProgress();
    // The boss's speed factor, when there is a boss.
    static void SetBossSpeed(float speedMultiple);

    bool listeningItems_ = false;
    bool progressDirty_ = false;
};

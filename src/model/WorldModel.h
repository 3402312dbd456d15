#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "model/LevelInfo.h"
#include "model/WorldInfo.h"

#include <memory>
#include <vector>

class EvolveModel;
class EquipModel;
class SkinModel;
class DayTaskModel;
class LevelModel;
class RunGameModel;

// A world: the only place currency balances change, the current main-mode level, finished games,
// the free-currency rewards, and the sub-models over the world's records.
class WorldModel {
public:
    WorldModel() = default;
    ~WorldModel() {
        EvtDispatcher::RemoveListener(Events::OnOfflineBack, EvtListener(this, kListenerTag, nullptr));
        EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtListener(this, kListenerTag, nullptr));
    }
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;

    WorldInfo* Info = nullptr;  // into the save tree
    int ID = 1;
    std::shared_ptr<EvolveModel> EvolveSystem;
    std::shared_ptr<EquipModel> Equip;
    std::shared_ptr<SkinModel> Skin;
    std::shared_ptr<DayTaskModel> DayTask;
    std::vector<std::shared_ptr<LevelModel>> Levels;  // one per LevelData row
    std::shared_ptr<LevelModel> TutorialModel;        // a TutorialLevelModel, held through its base
    std::shared_ptr<RunGameModel> RunGame;
    bool IsTutorial = false;  // the next game is the tutorial game; not saved
    LevelInfo TutorialInfo;   // the tutorial level's record, never saved

    // Makes the sub-models over info in the start-up order of the model layer.
    void InitData(WorldInfo& info);
    void LaterInit();

    int CurrentLevel() const { return Info->CurrentLevel; }
    // The tutorial level while IsTutorial, else Levels[CurrentLevel]; null when that is missing.
    LevelModel* CurrentLevelModel() const {
        if (IsTutorial) return TutorialModel.get();
        const int i = CurrentLevel();
        return i >= 0 && i < static_cast<int>(Levels.size()) ? Levels[static_cast<std::size_t>(i)].get() : nullptr;
    }

    float GetCurrency(CurrencyType type) const { return GetCurrency(static_cast<int>(type)); }
    // 0 for a slot outside the balances.
    float GetCurrency(int type) const {
        return type >= 0 && type < WorldInfo::kCurrencySlots ? Info->Currency[static_cast<std::size_t>(type)] : 0.0f;
    }
    bool IsCurrencyEnough(CurrencyType type, float amount) const { return amount <= GetCurrency(type); }
    bool IsCurrencyEnough(int type, float amount) const { return amount <= GetCurrency(type); }
    // Adds delta (negative to spend), clamps the balance at 0 and raises Events::OnCurrencyChange
    // with the type and the requested delta.
    void SetCurrency(CurrencyType type, float delta);
    void SetCurrency(int type, float delta);

    // The free-currency reward of type, made at 0 when absent.
    float GetReward(CurrencyType type);
    void SetReward(CurrencyType type, float amount);

    int PlayNum() const { return Info->PlayNum; }
    // Counts a finished game, lets the skins note one that it makes available, raises
    // Events::OnFinishGame.
    void AddPlayNum();

    float MaxSizeProgress() const { return Info->MaxSizeProgress; }
    // Only ever raises the kept value.
    void SetMaxSizeProgress(float value) {
        if (value > Info->MaxSizeProgress) Info->MaxSizeProgress = value;
    }

    bool ZoomState() const { return Info->ZoomState; }
    void set_ZoomState(bool value) { Info->ZoomState = value; }

    // -1: the next level, stopping at the last; otherwise that index clamped to the slots. Resets
    // the coin reward, the main upgrades and the size progress, then saves. Right after the
    // tutorial game it only ends the tutorial.
    void AddLevel(int index);

private:
    static constexpr int kListenerTag = 1;
    static constexpr int kDayTaskNum = 3;
};

#pragma once
#include "core/EvtDispatcher.h"
#include "model/PlayerInfo.h"
#include "model/WorldModel.h"

#include <memory>
#include <string>
#include <vector>

// The player: owns the one world and keeps named counters and countdowns in PlayerInfo.
class PlayerModel {
public:
    PlayerModel() = default;
    // Builds the world over data->WorldInfos[0] with its sub-models and starts the countdowns.
    explicit PlayerModel(std::shared_ptr<PlayerInfo> data);
    ~PlayerModel() {
        EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtListener(this, kCountdownTag, nullptr));
        EvtDispatcher::RemoveListener(Events::OnOfflineBack, EvtListener(this, kCountdownTag, nullptr));
    }
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    std::shared_ptr<PlayerInfo> Data;
    std::vector<std::shared_ptr<WorldModel>> WorldModels;  // exactly one, id 1

    // The world's late set-up (equipment, then upgrades), then Events::OnLaterInit.
    void LaterInit();

    // The counter, made at 0 when absent; IsAdd adds 1 first.
    int GetEventNum(const std::string& evtName, bool IsAdd);
    // Sets an existing counter to 0; an absent one stays absent.
    void ResetEventNum(const std::string& evtName);
    int GetCustomInfo(const std::string& evtName);
    // Adds 1 to a counter GetCustomInfo made; an absent name is logged and ignored.
    void AddCustomInfo(const std::string& evtName);
    int GetEventTime(const std::string& name);
    void SetEventTime(const std::string& name, int seconds);

private:
    // Lowers every countdown by seconds, never below 0.
    void LowerCountdowns(int seconds);

    static constexpr int kCountdownTag = 1;
};

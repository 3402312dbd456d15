#pragma once
#include "model/BaseSaveInfo.h"
#include "model/TaskInfo.h"
#include "model/WorldInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Root record of the player, stored under "PlayerInfo". Only the first world is used.
struct PlayerInfo : BaseSaveInfo {
    int CurrentWorldId = 1;
    std::vector<WorldInfo> WorldInfos = std::vector<WorldInfo>(1);
    bool ShowNewTutorial = true;    // the first-game tutorial is still to be played
    bool ShowUPTutorial = true;     // the upgrade tutorial is still to be shown
    bool ShowADTutorial = true;     // the ad tutorial is still to be shown
    bool ShowEquipTutorial = true;  // the equipment tutorial is still to be shown
    std::int64_t OfflineTime = 0;
    std::map<std::string, int> EventNum;    // named counters
    std::map<std::string, int> CustomInfo;  // named counters of the debug tools
    std::map<std::string, int> EventTime;   // named countdowns in seconds
    bool HasMusic = true;
    bool HasSound = true;
    bool HasVibrations = true;
    float MusicScale = 1;  // 0 to 1
    float SFXScale = 1;    // 0 to 1
    TaskInfo taskInfo;
    bool IsAgreePrivacy = false;

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("CurrentWorldId", s.CurrentWorldId);
        v("WorldInfos", s.WorldInfos);
        v("ShowNewTutorial", s.ShowNewTutorial);
        v("ShowUPTutorial", s.ShowUPTutorial);
        v("ShowADTutorial", s.ShowADTutorial);
        v("ShowEquipTutorial", s.ShowEquipTutorial);
        v("OfflineTime", s.OfflineTime);
        v("EventNum", s.EventNum);
        v("CustomInfo", s.CustomInfo);
        v("EventTime", s.EventTime);
        v("HasMusic", s.HasMusic);
        v("HasSound", s.HasSound);
        v("HasVibrations", s.HasVibrations);
        v("MusicScale", s.MusicScale);
        v("SFXScale", s.SFXScale);
        v("taskInfo", s.taskInfo);
        v("IsAgreePrivacy", s.IsAgreePrivacy);
    }

    bool operator==(const PlayerInfo&) const = default;
};

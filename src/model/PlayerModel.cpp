#include "model/PlayerModel.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdint>

int PlayerModel::GetEventNum(const std::string& evtName, bool IsAdd) {
    int& n = Data->EventNum[evtName];
    if (IsAdd) ++n;
    return n;
}

void PlayerModel::ResetEventNum(const std::string& evtName) {
    auto it = Data->EventNum.find(evtName);
    if (it != Data->EventNum.end()) it->second = 0;
}

int PlayerModel::GetCustomInfo(const std::string& evtName) { return Data->CustomInfo[evtName]; }

void PlayerModel::AddCustomInfo(const std::string& evtName) {
    auto it = Data->CustomInfo.find(evtName);
    if (it == Data->CustomInfo.end()) {
        eng::Log::Warning("AddCustomInfo: no counter '{}' (GetCustomInfo makes it)", evtName);
        return;
    }
    ++it->second;
}

int PlayerModel::GetEventTime(const std::string& name) { return Data->EventTime[name]; }

void PlayerModel::SetEventTime(const std::string& name, int seconds) { Data->EventTime[name] = seconds; }

void PlayerModel::LowerCountdowns(int seconds) {
    if (seconds <= 0) return;
    for (auto& [name, left] : Data->EventTime) left = std::max(0, left - seconds);
}

/*
 * Builds the player's single world over the first WorldInfo record and keeps named counters and
 * countdowns in the shared PlayerInfo. Two events lower the countdowns: OnTimeChange by 1 and
 * OnOfflineBack by the seconds it carries. LaterInit is a separate step, run once the constructor
 * has filled WorldModels.
 */
#include "model/PlayerModel.h"

#include "engine/Log.h"

#include <algorithm>
#include <limits>

PlayerModel::PlayerModel(std::shared_ptr<PlayerInfo> data) : Data(std::move(data)) {
    // front() below needs an element, and the list may arrive empty.
    if (Data->WorldInfos.empty()) Data->WorldInfos.resize(1);
    auto& world = WorldModels.emplace_back(std::make_shared<WorldModel>());
    world->ID = 1;
    world->InitData(Data->WorldInfos.front());
    // Both listeners carry this and kCountdownTag, the same pair the destructor passes to remove
    // them.
    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener(this, kCountdownTag, [this](EvtArgs) { LowerCountdowns(1); }));
    EvtDispatcher::AddListener(Events::OnOfflineBack, EvtListener(this, kCountdownTag, [this](EvtArgs args) {
                                   // Whole seconds, the fraction dropped; time that went backwards lowers nothing.
                                   const float away = args.empty() ? 0.0f : std::get<float>(args[0]);
                                   if (away >= 1.0f) {
                                       // The int maximum rounds up to 2^31 as a float, so >=
                                       // catches every value the cast could not hold.
                                       LowerCountdowns(away >= static_cast<float>(std::numeric_limits<int>::max())
                                                           ? std::numeric_limits<int>::max()
                                                           : static_cast<int>(away));
                                   }
                               }));
}

void PlayerModel::LaterInit() {
    for (const auto& world : WorldModels) world->LaterInit();
}

int PlayerModel::GetEventNum(const std::string& evtName, bool IsAdd) {
    int& n = Data->EventNum[evtName];
    if (IsAdd) ++n;
    return n;
}

void PlayerModel::ResetEventNum(const std::string& evtName) {
    auto it = Data->EventNum.find(evtName);
    if (it != Data->EventNum.end()) it->second = 0;
}

// Indexing inserts an absent name at 0, which is what lets AddCustomInfo find it later.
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
    // A negative amount would raise the countdowns.
    if (seconds <= 0) return;
    // With 5 left, lowering by 8 stops at 0.
    for (auto& [name, left] : Data->EventTime) left = std::max(0, left - seconds);
}

#include "app/AppState.h"

#include "engine/AdSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameState.h"
#include "model/DataContral.h"
#include "model/SaveJson.h"
#include "run/TrackState.h"
#include "sdk/SDKManager.h"
#include "ui/UIRoot.h"
#include "ui/screens/CompletePanel.h"

#include <algorithm>
#include <string>

namespace {

using Json = StateSections::Json;

Json Panels() {
    Json names = Json::array();
    if (!UIRoot::Inst) return names;
    for (const eng::Ref<BasePanel>& panel : UIRoot::Inst->m_currentUI) {
        if (panel) names.push_back(std::string(panel->TypeName()));
    }
    return names;
}

template <class T>
Json SaveRoot(const std::shared_ptr<T>& root) {
    return root ? SaveJson::ToJson(*root) : Json();
}

Json Ads() {
    return {{"mode", std::string(plat::AdModeName(eng::AdSystem::Get().mode()))},
            {"ready", SDKManager::Inst && SDKManager::Inst->IsRewardADReady()},
            {"pending", SDKManager::Inst && SDKManager::Inst->IsVideoPending()}};
}

Json AnalyticsEvents() {
    Json events = Json::array();
    if (!SDKManager::Inst) return events;
    for (const AnalyticsEvent& e : SDKManager::Inst->Analytics().Recent()) {
        Json params = Json::object();
        for (const auto& [key, value] : e.params) params[key] = value;
        events.push_back({{"name", e.name}, {"time", e.time}, {"params", std::move(params)}});
    }
    return events;
}

// The results screen's multiplier while it is open, else null.
Json Results() {
    const CompletePanel* r = UIRoot::Inst ? UIRoot::Inst->Get<CompletePanel>() : nullptr;
    if (!r) return nullptr;
    return {{"angle", r->EulerAngles}, {"multiple", r->Multiple()}, {"money", r->Money},
            {"multipleMoney", r->MultipleMoney}, {"chosen", r->IsFinish}};
}

Json LogLines() {
    const auto& recent = eng::Log::Recent();
    const std::size_t skip = recent.size() - std::min(recent.size(), AppState::kLogLines);
    return Json(std::vector<std::string>(recent.begin() + static_cast<std::ptrdiff_t>(skip), recent.end()));
}

}  // namespace

StateSections AppState::Sections(eng::Engine& engine) {
    StateSections s;
    eng::Engine* e = &engine;
    s.Set("scene", [e] { return Json(e->activeScene().name()); });
    s.Set("frame", [e] { return Json(e->time().frameCount); });
    s.Set("time", [e] { return Json(e->time().time); });
    s.Set("unscaledTime", [e] { return Json(e->time().unscaledTime); });
    s.Set("timeScale", [e] { return Json(e->time().timeScale); });
    s.Set("panels", Panels);
    s.Set("save", [] { return Json{{"GameInfo", SaveRoot(DataContral::gameData)}, {"PlayerInfo", SaveRoot(DataContral::playerData)}}; });
    // The running game and the player; null outside a play scene.
    s.Set("game", GameStateSection);
    s.Set("player", PlayerStateSection);
    s.Set("track", TrackStateSection);
    s.Set("results", Results);
    s.Set("ads", Ads);
    s.Set("events", AnalyticsEvents);
    s.Set("log", LogLines);
    return s;
}

/*
 * Builds the named JSON sections that describe the running game, which App hands to the script
 * runner. Each section is a function that reads the live singletons, the engine or the save roots
 * at the moment it is called, so nothing is cached between calls. Objects that may be absent, such
 * as the UI root, the ad bridge or the runner's control, are tested first, and their absence shows
 * as null, false or an empty list. The functions here only read; none of them changes the game.
 */
#include "app/AppState.h"

#include "engine/AdSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Log.h"
#include "game/GameState.h"
#include "model/DataContral.h"
#include "model/SaveJson.h"
#include "run/RunGameControl.h"
#include "run/RunMoveContral.h"
#include "run/RunPlayer.h"
#include "run/TrackState.h"
#include "sdk/SDKManager.h"
#include "ui/UIRoot.h"
#include "present/ShowContral.h"
#include "ui/screens/CompletePanel.h"
#include "ui/screens/EquipPanel.h"

#include <algorithm>
#include <string>

namespace {

using Json = StateSections::Json;

// Without a UI root this is an empty array, not null, so a reader can search it without a special
// case. References that no longer point to a panel are skipped.
Json Panels() {
    Json names = Json::array();
    if (!UIRoot::Inst) return names;
    for (const eng::Ref<BasePanel>& panel : UIRoot::Inst->m_currentUI) {
        if (panel) names.push_back(std::string(panel->TypeName()));
    }
    return names;
}

// A root that is not there becomes JSON null, which keeps it apart from a loaded root with empty
// contents.
template <class T>
Json SaveRoot(const std::shared_ptr<T>& root) {
    return root ? SaveJson::ToJson(*root) : Json();
}

// The mode comes from the ad system, the two flags from the bridge over it; without a bridge both
// flags are false.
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
        // Three name and value pairs in braces make nlohmann build one object, which is appended
        // as a single element.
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

// The showcase's equipment character: whether it is drawn, and per slot the position of the shown
// child of its part (3: nothing worn; null when the part is missing or shows none).
Json EquipCharacter() {
    const ShowContral* rig = ShowContral::Inst;
    const eng::Transform* body = rig ? rig->ShowEquipTra.get() : nullptr;
    Json worn = Json::array();
    for (std::string_view path : EquipPanel::kSlotParts) {
        const eng::Transform* part = body ? body->Find(path) : nullptr;
        Json shown = nullptr;
        // The part is tested in the loop condition, so a missing one skips the loop and leaves
        // null. The first active child wins: if only child 2 is active, the slot reports 2.
        // Without a showcase the array still has one null per slot, so positions keep matching
        // kSlotParts.
        for (int i = 0; part && i < part->childCount(); ++i) {
            if (part->GetChild(i)->gameObject()->activeSelf()) {
                shown = i;
                break;
            }
        }
        worn.push_back(shown);
    }
    return {{"shown", rig && rig->IsShowingEquip()}, {"worn", std::move(worn)}};
}

// The runner's run while its scene is loaded, else null.
Json RunStateJson() {
    const RunGameControl* c = RunGameControl::Inst;
    if (!c) return nullptr;
    // The result stays null until the run has ended, so an unfinished run cannot be mistaken for a
    // decided one.
    Json j{{"started", c->IsStartGame}, {"ended", c->IsEndGame}, {"bossStage", c->BossStage()},
           {"result", c->IsEndGame ? Json(c->Result()) : Json(nullptr)},
           {"track", c->Map ? Json(c->Map->gameObject()->name()) : Json(nullptr)}};
    // The player's and the movement's keys are added only when those objects exist. A reader has
    // to expect them to be missing, not null.
    if (const RunPlayer* p = c->Player.get()) {
        const glm::vec3 at = p->Pos();
        j["SizeLV"] = p->SizeLV;
        j["CurrentEXP"] = p->CurrentEXP;
        j["EatUnitNum"] = p->EatUnitNum();
        j["kinds"] = p->FoodDictionary.size();
        j["position"] = {at.x, at.y, at.z};
    }
    if (const RunMoveContral* m = RunMoveContral::Inst()) {
        j["speed"] = m->Speed();
        j["speedMultiple"] = m->SpeedMultiple;
        j["stopped"] = m->IsStop;
    }
    return j;
}

Json LogLines() {
    const auto& recent = eng::Log::Recent();
    // Counts the older lines to leave out. With a limit of 3, five lines skip 2 and two lines skip
    // 0; without the min, the unsigned subtraction would wrap around for a short log.
    const std::size_t skip = recent.size() - std::min(recent.size(), AppState::kLogLines);
    return Json(std::vector<std::string>(recent.begin() + static_cast<std::ptrdiff_t>(skip), recent.end()));
}

}  // namespace

StateSections AppState::Sections(eng::Engine& engine) {
    StateSections s;
    // The lambdas copy this pointer, so the sections must not be called after the engine is gone.
    eng::Engine* e = &engine;
    s.Set("scene", [e] { return Json(e->activeScene().name()); });
    s.Set("frame", [e] { return Json(e->time().frameCount); });
    s.Set("time", [e] { return Json(e->time().time); });
    s.Set("unscaledTime", [e] { return Json(e->time().unscaledTime); });
    s.Set("timeScale", [e] { return Json(e->time().timeScale); });
    s.Set("panels", Panels);
    // The save roots are looked up inside the lambda, so data loaded or replaced after this call
    // is still what gets reported.
    s.Set("save", [] { return Json{{"GameInfo", SaveRoot(DataContral::gameData)}, {"PlayerInfo", SaveRoot(DataContral::playerData)}}; });
    // The running game and the player; null outside a play scene.
    s.Set("game", GameStateSection);
    s.Set("player", PlayerStateSection);
    s.Set("run", RunStateJson);
    s.Set("track", TrackStateSection);
    s.Set("results", Results);
    s.Set("ads", Ads);
    s.Set("events", AnalyticsEvents);
    s.Set("equip", EquipCharacter);
    s.Set("log", LogLines);
    return s;
}

/*
 * Reports the running game as JSON in two sections, one for the match and one for the player. Both
 * start from BaseGameControl::Inst and read without changing the game. A section is null when its
 * source is absent, and single fields are null when just their panel, map or player is.
 */
#include "game/GameState.h"

#include "engine/Transform.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BasePlayer.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/GamePanel.h"

nlohmann::json GameStateSection() {
    const BaseGameControl* c = BaseGameControl::Inst;
    if (!c) return nullptr;
    const GamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr;
    const BossPanel* boss = UIRoot::Inst ? UIRoot::Inst->Get<BossPanel>() : nullptr;
    nlohmann::json j;
    j["started"] = c->IsStartGame;
    j["ended"] = c->IsEndGame;
    // Null until the game has ended, so an unfinished game cannot be mistaken for a result. Both
    // branches are wrapped in json because ?: needs a common type.
    j["result"] = c->IsEndGame ? nlohmann::json(c->Result()) : nlohmann::json(nullptr);
    j["timer"] = hud ? nlohmann::json(hud->GameTime) : nlohmann::json(nullptr);
    j["bossStage"] = c->BossStage();
    j["bossHealth"] = boss ? nlohmann::json(boss->Health()) : nlohmann::json(nullptr);
    j["mapUnits"] = c->Map ? nlohmann::json(c->Map->AllUnitNum) : nlohmann::json(nullptr);
    j["eaten"] = c->Player ? nlohmann::json(c->Player->EatUnitNum()) : nlohmann::json(nullptr);
    return j;
}

nlohmann::json PlayerStateSection() {
    const BaseGameControl* c = BaseGameControl::Inst;
    // Without a controller p is null too, so one test covers both cases.
    const BasePlayer* p = c ? c->Player.get() : nullptr;
    if (!p) return nullptr;
    const glm::vec3 at = p->Pos();
    // Pairs that begin with a string become an object in nlohmann::json, while the three bare
    // numbers of the position become an array.
    return {{"SizeLV", p->SizeLV},     {"CurrentEXP", p->CurrentEXP}, {"MaxEXP", p->MaxEXP},
            {"EatUnitNum", p->EatUnitNum()}, {"Scale", p->Scale()},        {"IsAttack", p->IsAttack},
            {"position", {at.x, at.y, at.z}}};
}

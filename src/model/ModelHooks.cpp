/*
 * Routes payouts, sounds and the tutorial question through shared static slots that may be empty.
 * A currency flight, when set, takes over the whole payout; otherwise the current world is
 * credited directly.
 */
#include "model/ModelHooks.h"

#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/ICurrencyFlight.h"
#include "model/ISoundEffects.h"
#include "model/ITutorialQuery.h"

#include <cmath>

void ModelHooks::Reset() {
    GameBonus = nullptr;
    CurrencyFlight = nullptr;
    Sound = nullptr;
    Tutorial = nullptr;
}

void ModelHooks::CreditCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from) {
    // The negated comparison also turns away NaN, which fails every ordering test; isfinite turns
    // away infinity.
    if (!(amount > 0.0f) || !std::isfinite(amount)) return;
    if (CurrencyFlight) {
        CurrencyFlight->FlyCurrency(type, amount, iconCount, from);
        return;
    }
    WorldModel* world = DataContral::CurrentWorld();
    if (!world) {
        eng::Log::Error("CreditCurrency: no world to credit {} of currency {}", amount, static_cast<int>(type));
        return;
    }
    world->SetCurrency(type, amount);
}

void ModelHooks::PlaySound(std::string_view key) {
    if (Sound) Sound->PlaySound(key);
}

bool ModelHooks::IsShowingTutorial() { return Tutorial && Tutorial->IsShowingTutorial(); }

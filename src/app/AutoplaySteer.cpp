#include "app/AutoplaySteer.h"

#include "core/GameLayers.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/Physics.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BasePlayer.h"
#include "game/BaseUnit.h"
#include "game/SlimeTemplate.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

float BodyWidth(const BasePlayer& slime) { return 2.0f * SlimeTemplate::BodyRadius * slime.Scale(); }

}  // namespace

bool AutoplaySteer::Eaten(const BaseUnit& unit) {
    if (!unit.gameObject()->activeInHierarchy()) return true;
    return std::none_of(unit.Colliders.begin(), unit.Colliders.end(), [](const eng::Ref<eng::Collider>& c) { return c && c->enabled(); });
}

void AutoplaySteer::Begin(BaseGameControl& game) {
    game_ = &game;
    units_.clear();
    if (game.Map) {
        for (BaseUnit* u : game.Map->gameObject()->GetComponentsInChildren<BaseUnit>()) {
            if (u->UnitType == BaseUnitType::Food) units_.emplace_back(u);
        }
    }
    target_ = nullptr;
    drops_.clear();
    nextChoice_ = 0;
    detourUntil_ = -1;
}

bool AutoplaySteer::Dropped(const BaseUnit* unit, double now) const {
    return std::any_of(drops_.begin(), drops_.end(), [&](const Drop& d) { return d.unit.get() == unit && d.until > now; });
}

bool AutoplaySteer::Blocked(const BasePlayer& slime, const BaseUnit& unit) const {
    const float radius = SlimeTemplate::BodyRadius * slime.Scale();
    const glm::vec3 from = slime.Pos() + kUp * radius;
    glm::vec3 to = unit.Pos();
    to.y = from.y;
    const float length = glm::length(to - from);
    if (length < 1e-4f) return false;
    const glm::vec3 direction = (to - from) / length;
    const glm::vec3 side = glm::normalize(glm::cross(direction, kUp)) * (0.8f * radius);
    // The body's middle and both flanks: a thin ray alone would squeeze past corners the body hits.
    for (const glm::vec3 offset : {glm::vec3(0.0f), side, -side}) {
        for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(from + offset, direction, length, GameLayers::UnitLayer,
                                                                   eng::QueryTriggerInteraction::Ignore)) {
            const BaseUnit* other = hit.collider ? hit.collider->gameObject()->GetComponentInParent<BaseUnit>() : nullptr;
            if (other && other != &unit && other->SizeLV > slime.SizeLV) return true;
        }
    }
    return false;
}

void AutoplaySteer::Choose(const BasePlayer& slime, double now) {
    nextChoice_ = now + kChooseSeconds;
    std::erase_if(drops_, [](const Drop& d) { return !d.unit || Eaten(*d.unit); });
    std::erase_if(units_, [](const eng::Ref<BaseUnit>& u) { return !u || Eaten(*u); });

    struct Food {
        BaseUnit* unit;
        glm::vec3 at;
        float distance, worth;
        float rate;  // worth per metre of the way there
    };
    const glm::vec3 at = slime.Pos();
    const float width = BodyWidth(slime);
    std::vector<Food> food;
    food.reserve(units_.size());
    for (const eng::Ref<BaseUnit>& ref : units_) {
        BaseUnit* u = ref.get();
        if (u->SizeLV > slime.SizeLV || Dropped(u, now)) continue;
        const glm::vec3 p = u->Pos();
        // Food standing above the slime's head (on the kitchen table) is out of reach until it falls.
        if (p.y > at.y + width) continue;
        const float distance = FlatDistance(at, p);
        // Without a level every unit is worth the same; the nearest comes first.
        const float worth = std::max(u->EXP(), 1.0f);
        food.push_back({u, p, distance, worth, worth / (distance + width)});
    }
    BaseUnit* best = nullptr;
    if (!food.empty()) {
        // A player goes for what grows it fastest: the most experience per metre, not the
        // nearest crumb. The few best by that measure are weighed closer.
        const std::size_t k = std::min<std::size_t>(kCandidates, food.size());
        std::partial_sort(food.begin(), food.begin() + static_cast<std::ptrdiff_t>(k), food.end(),
                          [](const Food& a, const Food& b) { return a.rate > b.rate; });
        const float near = 4.0f * width;
        float bestScore = 0;
        for (std::size_t i = 0; i < k; ++i) {
            const Food& f = food[i];
            // Food around it is the next bites; counted up to three times its own worth.
            float around = 0;
            for (const Food& g : food) around += &g != &f && FlatDistance(g.at, f.at) < near ? g.worth : 0.0f;
            float score = (f.worth + 0.3f * std::min(around, 3.0f * f.worth)) / (f.distance + width);
            if (Blocked(slime, *f.unit)) score *= 0.25f;
            if (f.unit == target_.get()) score *= 1.25f;  // no dithering between two equal choices
            if (!best || score > bestScore) {
                best = f.unit;
                bestScore = score;
            }
        }
    }
    if (best == target_.get()) return;
    target_ = best;
    chasedSince_ = lookedAt_ = now;
    slimeWas_ = at;
    if (best) {
        targetWas_ = best->Pos();
        distanceWas_ = FlatDistance(at, targetWas_);
    }
}

void AutoplaySteer::WatchHeadway(const BasePlayer& slime, double now) {
    if (now - lookedAt_ < kStuckSeconds) return;
    const float width = BodyWidth(slime);
    const glm::vec3 at = slime.Pos(), targetAt = target_->Pos();
    const float distance = FlatDistance(at, targetAt);
    const bool closer = distance < distanceWas_ - 0.3f * width;
    const bool moved = FlatDistance(at, slimeWas_) > 0.5f * width;
    // A fleeing target keeps the slime moving without getting closer: that is a chase, not a jam.
    const bool targetRuns = FlatDistance(targetAt, targetWas_) > 0.5f * width;
    const bool stuck = (!closer && (!moved || !targetRuns)) || now - chasedSince_ > kChaseSeconds;
    lookedAt_ = now;
    slimeWas_ = at;
    targetWas_ = targetAt;
    distanceWas_ = distance;
    if (!stuck) return;
    // A target that keeps getting away (a person in a corner) is left alone longer each time, so
    // the bot does not spend its game going back to a few of them.
    auto drop = std::find_if(drops_.begin(), drops_.end(), [&](const Drop& d) { return d.unit == target_; });
    if (drop == drops_.end()) drop = drops_.insert(drops_.end(), Drop{target_, 0, kDropSeconds / 2});
    drop->seconds = std::min(2.0 * drop->seconds, kDropMaxSeconds);
    drop->until = now + drop->seconds;
    const glm::vec3 side = glm::cross(targetAt - at, kUp);
    const glm::vec2 flat{side.x, side.z};
    detourLeft_ = !detourLeft_;
    detour_ = glm::length(flat) > 1e-6f ? glm::normalize(flat) * (detourLeft_ ? 1.0f : -1.0f) : glm::vec2(1.0f, 0.0f);
    detourUntil_ = now + kDetourSeconds;
    target_ = nullptr;
}

void AutoplaySteer::Steer(BaseGameControl& game, eng::Joystick& stick, double now) {
    if (game_.get() != &game) Begin(game);
    const BasePlayer* slime = game.Player.get();
    if (!slime) return;
    if (now < detourUntil_) {
        stick.SetValue(detour_);
        return;
    }
    const BaseUnit* t = target_.get();
    if (!t || Eaten(*t) || t->SizeLV > slime->SizeLV || now >= nextChoice_) Choose(*slime, now);
    if (!target_) {
        if (stick.isHeld()) stick.Release();
        return;
    }
    WatchHeadway(*slime, now);
    if (!target_) return;  // stuck: the sidestep starts next frame
    const glm::vec3 to = target_->Pos() - slime->Pos();
    const glm::vec2 direction{to.x, to.z};
    if (glm::length(direction) > 1e-6f) stick.SetValue(glm::normalize(direction));
}

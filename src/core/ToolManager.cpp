/*
 * Draws random choices from the engine's random source, formats durations, switches children on
 * and off and runs delayed actions. Each delayed call goes through Schedule, which starts
 * IDoAction as a routine on the singleton component; that routine waits, checks the owner and then
 * runs the action. The random helpers share one stream, so adding or reordering draws changes the
 * results of later ones.
 */
#include "core/ToolManager.h"

#include "core/GameExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {
eng::Random& Rng() { return eng::Engine::Get().random(); }
}  // namespace

// Walks the weights with a running total t and picks the entry whose span (t, t + w] contains r.
// Weights {2, 0, 3} give r from 1 to 5: 1 and 2 pick index 0, 3 to 5 pick index 2. With no
// positive weight nothing can match, because t < r and t + 0 >= r exclude each other.
int ToolManager::GetIndexByWeight(std::span<const int> weights) {
    std::int64_t sum = 0;
    for (int w : weights) sum += std::max(w, 0);
    // INT_MAX itself is refused too, since the draw's exclusive upper bound, sum + 1, must still
    // fit an int.
    if (sum >= INT_MAX) {
        eng::Log::Error("GetIndexByWeight: the weights add up to {}, more than a draw can cover", sum);
        return -1;
    }
    const int r = Rng().Range(1, static_cast<int>(sum) + 1);
    std::int64_t t = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int w = std::max(weights[i], 0);
        if (t < r && t + w >= r) return static_cast<int>(i);
        t += w;
    }
    eng::Log::Warning("{}--{}", r, -1);
    return -1;
}

// Draws again whenever a value repeats. The check up front guarantees enough distinct values for
// the loop to end, but the redraws grow as sum nears the size of the range.
std::optional<std::vector<int>> ToolManager::getRandoms(int sum, int min, int max) {
    // Subtracted in 64 bits: max - min can overflow an int when the two have opposite signs.
    if (sum < 0 || static_cast<std::int64_t>(max) - min < sum) {
        eng::Log::Error("参数不对！");
        return std::nullopt;
    }
    std::vector<int> drawn;
    drawn.reserve(static_cast<std::size_t>(sum));
    while (static_cast<int>(drawn.size()) < sum) {
        const int v = Rng().Range(min, max);
        if (std::ranges::find(drawn, v) == drawn.end()) drawn.push_back(v);
    }
    return drawn;
}

int ToolManager::getRandoms(int min, int max) {
    if (max <= min) {
        eng::Log::Error("参数不对！");
        return min;
    }
    return Rng().Range(min, max);
}

// At 30 the draws 0 to 29 succeed. A number is drawn even at 0 or 100 percent.
bool ToolManager::Probability(int percent) { return Rng().Range(0, 100) < std::clamp(percent, 0, 100); }

bool ToolManager::Probability(float fraction) {
    // Written as a negation so that a NaN fraction also ends here. Neither early return uses up a
    // draw.
    if (!(fraction > 0.0f)) return false;
    if (fraction >= 1.0f) return true;
    return Rng().Value() < fraction;
}

glm::vec3 ToolManager::GetRandomPos_XY(float x, float y) {
    const float rx = Rng().Range(-x, x);
    const float ry = Rng().Range(-y, y);
    return {rx, ry, 0.0f};
}

// A zero part is left out even between two others: 1 hour, 0 minutes and 5 seconds give "01小时05秒".
std::string ToolManager::GetTimeStrChinese(float seconds) {
    const GameExtension::TimeParts p = GameExtension::SplitTime(seconds);
    std::string out;
    if (p.days != 0) out += fmt::format("{:02}天", p.days);
    if (p.hours != 0) out += fmt::format("{:02}小时", p.hours);
    if (p.minutes != 0) out += fmt::format("{:02}分", p.minutes);
    out += fmt::format("{:02}秒", p.secs);
    return out;
}

void ToolManager::SetAllChildActiveState(eng::Transform* parent, bool active, std::span<const int> excluded) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        const bool listed = std::ranges::find(excluded, i) != excluded.end();
        GameExtension::SetActiveBetter(parent->GetChild(i)->gameObject(), listed ? !active : active);
    }
}

// With startIndex 2 and four children, active = true turns children 0 and 1 off and 2 and 3 on;
// active = false does the reverse.
void ToolManager::SetSomeChildActiveState(bool active, eng::Transform* parent, int startIndex) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        GameExtension::SetActiveBetter(parent->GetChild(i)->gameObject(), (i < startIndex) != active);
    }
}

eng::RoutineId ToolManager::DoAction(float seconds, std::function<void()> action) {
    return Schedule(Wait::Scaled, seconds, std::move(action), nullptr);
}

eng::RoutineId ToolManager::DoAction(float seconds, std::function<void()> action, eng::Object* owner) {
    return Schedule(Wait::Scaled, seconds, std::move(action), owner);
}

eng::RoutineId ToolManager::DoAction(std::function<void()> action) {
    return Schedule(Wait::Frame, 0.0f, std::move(action), nullptr);
}

eng::RoutineId ToolManager::DoActionRealtime(float seconds, std::function<void()> action) {
    return Schedule(Wait::Real, seconds, std::move(action), nullptr);
}

// The object is also passed as the owner, so the routine ends without acting if it has been
// destroyed in the meantime.
eng::RoutineId ToolManager::DestroyObj(float seconds, eng::GameObject* object) {
    if (!object) return 0;
    eng::Ref<eng::GameObject> target(object);
    return Schedule(Wait::Scaled, seconds, [target] { eng::GameObject::Destroy(target.get()); }, object);
}

// Returns 0 and starts nothing for an empty action. Whether an owner was given travels as a
// separate flag, because a null owner must not count as a destroyed one.
eng::RoutineId ToolManager::Schedule(Wait wait, float seconds, std::function<void()> action, eng::Object* owner) {
    if (!action) return 0;
    ToolManager* self = inst();
    return self->StartRoutine(self->IDoAction(wait, seconds, std::move(action), eng::Ref<eng::Object>(owner), owner != nullptr));
}

eng::Routine ToolManager::IDoAction(Wait wait, float seconds, std::function<void()> action, eng::Ref<eng::Object> owner,
                                    bool owned) {
    switch (wait) {
        case Wait::Scaled: co_await eng::Seconds(seconds); break;
        case Wait::Real: co_await eng::RealSeconds(seconds); break;
        case Wait::Frame: co_await eng::NextFrame(); break;
    }
    // An owner destroyed before now (or being destroyed this frame) takes its action with it.
    if (owned && GameExtension::IsDestroyed(owner.get())) co_return;
    action();
}

#pragma once
#include "core/ComponentSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Object;
class Transform;
}  // namespace eng

// Random choices, delayed actions and scene helpers. Every draw uses the engine's seeded random
// source. The delayed actions are routines of the one ToolManager component, a persistent
// object made on first use; other code may start its own routines on it too
// (ToolManager::inst()->StartRoutine(...)).
class ToolManager : public ComponentSingleton<ToolManager> {
public:
    // An index drawn with probability proportional to its weight (weights below 0 count as 0);
    // -1, logged, when no weight is above 0.
    static int GetIndexByWeight(std::span<const int> weights);
    // sum distinct integers from [min, max) in draw order; nullopt, with the error "参数不对！",
    // when the range holds fewer than sum values or sum is negative.
    static std::optional<std::vector<int>> getRandoms(int sum, int min, int max);
    // One integer from [min, max); min, with the same error, when the range is empty.
    static int getRandoms(int min, int max);
    // True with percent % chance (clamped to 0..100).
    static bool Probability(int percent);
    // True when a draw from [0, 1] is below fraction (clamped to 0..1); always true at 1.
    static bool Probability(float fraction);
    // An offset with x in [-x, x], y in [-y, y] and z 0.
    static glm::vec3 GetRandomPos_XY(float x, float y);

    // "01天01小时01分01秒": days, hours and minutes only when not 0, seconds always.
    static std::string GetTimeStrChinese(float seconds);

    // Every child of parent gets active, except those at the indices listed, which get !active.
    static void SetAllChildActiveState(eng::Transform* parent, bool active, std::span<const int> excluded = {});
    // Child i is active exactly when (i < startIndex) differs from active.
    static void SetSomeChildActiveState(bool active, eng::Transform* parent, int startIndex);

    // Calls action once after seconds of scaled time (never while the time scale is 0).
    static eng::RoutineId DoAction(float seconds, std::function<void()> action);
    // The same, dropped if owner (an object or a component) is destroyed before it runs.
    static eng::RoutineId DoAction(float seconds, std::function<void()> action, eng::Object* owner);
    // Calls action once on the next frame.
    static eng::RoutineId DoAction(std::function<void()> action);
    // Calls action once after seconds of unscaled time, also while the time scale is 0.
    static eng::RoutineId DoActionRealtime(float seconds, std::function<void()> action);
    // Destroys object after seconds of scaled time, unless it is gone by then.
    static eng::RoutineId DestroyObj(float seconds, eng::GameObject* object);

private:
    enum class Wait { Scaled, Real, Frame };
    static eng::RoutineId Schedule(Wait wait, float seconds, std::function<void()> action, eng::Object* owner);
    eng::Routine IDoAction(Wait wait, float seconds, std::function<void()> action, eng::Ref<eng::Object> owner,
                           bool owned);
};

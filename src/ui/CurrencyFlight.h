#pragma once
#include "config/ConfigEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Canvas;
class Component;
class Transform;
}  // namespace eng

// The reward flight of a screen with currency counters: icons scatter from where a reward was
// paid and fly to the counter of its type, and the amount is credited when they have landed. A
// reward in flight is never lost: the owner lands everything still in the air when it is hidden
// or closes, and each flight is credited once. It also keeps the bar itself: the counters' amounts
// and the bar's drawing order.
class CurrencyFlight {
public:
    static constexpr float kIconInterval = 0.02f;  // between two flying icons
    static constexpr float kLandPause = 0.5f;      // after the last icon, before the credit
    static constexpr float kScatterRadius = 150.0f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr std::string_view kCoinsSound{"一堆钱币时"};

    using CounterFor = std::function<eng::Transform*(CurrencyType)>;

    CurrencyFlight() = default;
    // A copy (a screen made from its template) starts unbound, with nothing in the air.
    CurrencyFlight(const CurrencyFlight&) {}
    CurrencyFlight& operator=(const CurrencyFlight&) = delete;

    // owner runs the routines and names the log lines; counter gives the icons' destination and
    // bar is what they fly under, a canvas of its own holding "Currency<type + 1>/Num" per counter.
    // Unbound, every reward is credited at once.
    void Bind(eng::Component& owner, std::string name, CounterFor counter, eng::Transform* bar);
    // The counter of this type shows the current world's amount.
    void RefreshCounter(CurrencyType type) const;
    // Draws the bar at this sorting order, whatever its screen's order.
    void SetBarOrder(int order) const;
    // objNum icons fly from the world point startPos; num is credited once they have landed
    // (objNum x 0.04 + 0.5 s after the call), or at once when the owner is not shown.
    void Fly(CurrencyType type, glm::vec3 startPos, float num, int objNum);
    float Pending(CurrencyType type) const;
    // Credits every flight still in the air and puts its icons back in the pool.
    void LandEverything();
    // LandEverything, then the save: for an app that may be leaving.
    void LandAndSave();

private:
    struct Flight {
        int id;
        CurrencyType type;
        float amount;
    };

    eng::Routine IFly(int flightId, CurrencyType type, glm::vec3 startPos, int objNum);
    void CreateCoinAnim(CurrencyType type, const glm::vec3& pos, eng::Transform* target);
    void LandIcon(eng::Transform* icon, eng::Transform* target);
    // Parks an icon and puts it back in the pool.
    void ReturnIcon(eng::Transform* icon);
    // Credits a flight still in the air and forgets it; nothing for one credited already.
    void Credit(int flightId);

    eng::Ref<eng::Component> owner_;
    std::string name_;
    CounterFor counter_;
    eng::Ref<eng::Transform> bar_;
    eng::Ref<eng::Canvas> barCanvas_;
    std::vector<Flight> flights_;
    std::vector<eng::Ref<eng::Transform>> icons_;  // icons in the air
    int nextFlight_ = 0;
};

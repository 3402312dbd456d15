#pragma once
#include <string_view>

namespace eng {

// Where an animator stands in one of its states. normalizedTime counts clip lengths since the
// state was entered: its whole part is the number of loops done (it keeps growing after a clip
// that does not loop has reached its end and holds its last pose).
struct AnimatorStateInfo {
    std::string_view name;  // valid while the animator keeps its controller
    int index = -1;         // the state's position in the controller; -1 when there is no state
    float normalizedTime = 0.0f;
    float length = 0.0f;    // seconds of one pass at the state's speed
    float speed = 1.0f;     // the state's own speed
    bool loop = false;

    bool IsName(std::string_view n) const { return index >= 0 && name == n; }
};

}  // namespace eng

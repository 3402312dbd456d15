#pragma once
#include <functional>

namespace eng {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // plays backwards every other cycle
    Incremental,  // each cycle continues from where the last one ended
};

enum class RotateMode {
    Fast,           // shortest way to the target orientation, never more than 180 degrees
    FastBeyond360,  // Euler angles interpolated literally, so (0, 720, 0) turns twice
};

enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

using TweenCallback = std::function<void()>;

}  // namespace eng

#pragma once

namespace eng {

// Runs every tween once per frame, after the routines.
class TweenManager {
public:
    void Update(float scaledDelta, float unscaledDelta);
    void Clear();
};

}  // namespace eng

#pragma once
#include "engine/TweenTypes.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace eng {

// A path through points, walked by arc length so a tween along it keeps an even speed.
// Catmull-Rom curves pass through every point; their ends are extended by mirroring the
// neighbouring point.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<glm::vec3> points, PathType type);

    // Point at a fraction of the length, 0..1 (clamped); exactly the first and last point at the ends.
    glm::vec3 Evaluate(float fraction) const;
    // Point at parameter t (0..1) of the segment from points[segment] to points[segment + 1].
    glm::vec3 SegmentPoint(std::size_t segment, float t) const;
    float length() const { return length_; }
    const std::vector<glm::vec3>& points() const { return points_; }

private:
    std::vector<glm::vec3> points_;
    std::vector<float> lengths_;  // arc length at each sample, samples_ per segment
    PathType type_ = PathType::Linear;
    std::size_t samples_ = 1;
    float length_ = 0.0f;
};

}  // namespace eng

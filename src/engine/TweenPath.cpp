/*
 * Turns a list of points into a path that can be sampled by distance travelled. The constructor
 * walks the segments in small steps and stores the running length at each one. Evaluate searches
 * that table for the wanted length, then gives the matching segment and parameter to SegmentPoint.
 */
#include "engine/TweenPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace eng {
namespace {

// Enough for an even speed on curves a game path uses; linear segments are exact with one.
constexpr std::size_t kCurveSamples = 16;

}  // namespace

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type)
    : points_(std::move(points)), type_(type), samples_(type == PathType::CatmullRom ? kCurveSamples : 1) {
    // With fewer than two points there is no table and length_ stays 0, which Evaluate tests
    // before it searches.
    if (points_.size() < 2) return;
    const std::size_t segments = points_.size() - 1;
    lengths_.reserve(segments * samples_ + 1);
    lengths_.push_back(0.0f);
    glm::vec3 previous = points_[0];
    for (std::size_t s = 0; s < segments; ++s) {
        for (std::size_t j = 1; j <= samples_; ++j) {
            const glm::vec3 p = j == samples_ ? points_[s + 1] : SegmentPoint(s, float(j) / float(samples_));
            length_ += glm::distance(previous, p);
            lengths_.push_back(length_);
            previous = p;
        }
    }
}

glm::vec3 TweenPath::SegmentPoint(std::size_t segment, float t) const {
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    const glm::vec3 p0 = segment > 0 ? points_[segment - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : 2.0f * p2 - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 TweenPath::Evaluate(float fraction) const {
    if (points_.empty()) return glm::vec3(0.0f);
    // The negated test also catches NaN, which gives the first point.
    if (!(fraction > 0.0f) || length_ <= 0.0f) return fraction >= 1.0f ? points_.back() : points_.front();
    if (fraction >= 1.0f) return points_.back();
    const float at = fraction * length_;
    // Linear points at x = 0, 3 and 4 give lengths 0, 3, 4. Fraction 0.5 looks for 2 and finds
    // entry 1, so j is 0, f is 2/3 and the result is x = 2.
    const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), at);
    if (upper == lengths_.end()) return points_.back();
    const std::size_t j = static_cast<std::size_t>(upper - lengths_.begin()) - 1;
    const float span = lengths_[j + 1] - lengths_[j];
    const float f = span > 0.0f ? (at - lengths_[j]) / span : 0.0f;
    const std::size_t segment = j / samples_;
    const float t = (float(j % samples_) + f) / float(samples_);
    return SegmentPoint(segment, t);
}

}  // namespace eng

/*
 * Builds clips from keys and events kept sorted by normalised time, and evaluates single curves.
 * The typed Add methods convert their value to a vec4 and meet in AddKey, which finds or creates
 * the curve for a path and property. Sample relies on that sorting for its binary search and
 * leaves the interpolation to Mix.
 */
#include "engine/AnimationClip.h"

#include "engine/Log.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kShortestLength = 1.0f / 60.0f;

// Infinities as well as NaN become 0, so positive infinity does not end up at 1.
float ClampTime(float t) { return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f; }

glm::vec4 FromQuat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // The negated comparison also catches NaN, which would pass a plain length_ <= 0 test.
    if (!(length_ > 0.0f) || !std::isfinite(length_)) {
        Log::Warning("Animation clip '{}': length {} is not positive, using {:.4f} s", name_, length, kShortestLength);
        length_ = kShortestLength;
    }
}

AnimationClip& AnimationClip::AddKey(std::string_view path, Property property, float time, const glm::vec4& value) {
    auto curve = std::find_if(curves_.begin(), curves_.end(),
                              [&](const Curve& c) { return c.property == property && c.path == path; });
    if (curve == curves_.end()) {
        curves_.push_back({std::string(path), property, {}});
        // Taken afresh because push_back may have moved the curves and invalidated the iterator.
        curve = curves_.end() - 1;
    }
    const float t = ClampTime(time);
    auto& keys = curve->keys;
    auto at = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float x) { return k.time < x; });
    // Compared after clamping, so keys given at 1.0 and 1.2 share one slot and the later call
    // wins. This keeps the key times of a curve distinct.
    if (at != keys.end() && at->time == t) {
        at->value = value;
    } else {
        keys.insert(at, Key{t, value});
    }
    return *this;
}

AnimationClip& AnimationClip::AddPositionKey(std::string_view path, float time, const glm::vec3& position) {
    return AddKey(path, Property::LocalPosition, time, glm::vec4(position, 0.0f));
}

AnimationClip& AnimationClip::AddRotationKey(std::string_view path, float time, const glm::quat& rotation) {
    return AddKey(path, Property::LocalRotation, time, FromQuat(glm::normalize(rotation)));
}

AnimationClip& AnimationClip::AddEulerKey(std::string_view path, float time, const glm::vec3& degrees) {
    return AddRotationKey(path, time, Transform::Euler(degrees));
}

AnimationClip& AnimationClip::AddScaleKey(std::string_view path, float time, const glm::vec3& scale) {
    return AddKey(path, Property::LocalScale, time, glm::vec4(scale, 0.0f));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
    const float t = ClampTime(time);
    // upper_bound lands behind events of the same time, which preserves the order they were added
    // in.
    auto at = std::upper_bound(events_.begin(), events_.end(), t, [](float x, const Event& e) { return x < e.time; });
    events_.insert(at, Event{t, std::move(functionName), std::move(stringParameter)});
    return *this;
}

glm::vec4 AnimationClip::Sample(const Curve& curve, float t) {
    const auto& keys = curve.keys;
    if (keys.empty()) return glm::vec4(0.0f);
    if (!(t > keys.front().time)) return keys.front().value;  // also when t is not a number
    if (t >= keys.back().time) return keys.back().value;
    // The returns above leave t strictly inside the keyed range, so next has a key before it and
    // is never end(). With keys at 0.2 and 0.6, t = 0.3 gives weight 0.1 / 0.4 = 0.25. Distinct
    // key times keep the divisor above 0.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    return Mix(curve.property, a.value, b.value, (t - a.time) / (b.time - a.time));
}

glm::vec4 AnimationClip::Mix(Property property, const glm::vec4& a, const glm::vec4& b, float w) {
    if (property != Property::LocalRotation) return a + (b - a) * w;
    // Normalised linear blend, the shorter way round: close to a spherical one for the angles
    // between keys and blended poses, at a fraction of its cost.
    const glm::vec4 to = glm::dot(a, b) < 0.0f ? -b : b;
    const glm::vec4 q = a + (to - a) * w;
    const float len = glm::length(q);
    // The fallback to a avoids dividing by a length near zero.
    return len > 1e-6f ? q / len : a;
}

}  // namespace eng

/*
 * Maps draws of one 32-bit engine to integers, floats and points. The ranges use one draw each,
 * while the point methods draw again until a candidate fits, so they advance the sequence by a
 * varying amount.
 */
#include "engine/Random.h"

#include <glm/geometric.hpp>

namespace eng {

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    // Folds the upper half into the lower, so seeds that differ only in their high bits still
    // differ here.
    engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first because the span can exceed an int. A span of 6 with the draw 2^31 gives
    // offset 3.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the bias negligible for any span a game uses.
    auto offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() { return static_cast<float>(Next() * (1.0 / 4294967295.0)); }

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        glm::vec3 p = InsideUnitSphere();
        float len2 = glm::dot(p, p);
        // Near-zero vectors are drawn again, since they cannot be normalised reliably.
        if (len2 > 1e-6f) return p / std::sqrt(len2);
    }
}

}  // namespace eng

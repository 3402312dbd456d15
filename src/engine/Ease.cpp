/*
 * Maps a tween's progress to an eased fraction, with one closed formula per curve, and gives the
 * curve names as text. Evaluate settles progress at or beyond either end first, so the formulas
 * see only values strictly between 0 and 1. The functions are pure and share nothing but the
 * constants below.
 */
#include "engine/Ease.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace eng {
namespace {

// With this coefficient InBack dips to about -0.1 near t = 0.42 before it rises.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;

// Four parabolas of equal steepness, each shifted so that neighbours meet at height 1. At t =
// 1/2.75 the first gives 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// With amplitude 1 the phase shift is a quarter period, so each curve meets its end points.
float OutElastic(float t, float period) {
    const float s = period * 0.25f;
    // At t = 0 the sine is -1 and the decay 1, giving 0. Near t = 1 the decay still leaves up to
    // 2^-10, about 0.001, so the exact end value comes from the early return in Evaluate.
    return std::exp2(-10.0f * t) * std::sin((t - s) * glm::two_pi<float>() / period) + 1.0f;
}

// The out curve turned half round about the point (0.5, 0.5), so both share one formula.
float InElastic(float t, float period) { return 1.0f - OutElastic(1.0f - t, period); }

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // In the second half u falls from 1 to 0, mirroring the first half; t = 0.75 gives u =
            // 0.5 and 0.875. Both halves give 0.5 at the middle, so there is no jump.
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * u * 0.5f;
        }
        case Ease::InSine: return 1.0f - std::cos(t * glm::half_pi<float>());
        case Ease::OutSine: return std::sin(t * glm::half_pi<float>());
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * glm::pi<float>());
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            // Here u runs from -1 to 0, and the result passes 1 on the way: t = 0.5 gives about
            // 1.088.
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
            }
            const float u = 2.0f * t - 2.0f;
            // The 2 inside the brackets becomes 1 after halving, so the curve leaves 0.5 at u = -1
            // and settles at 1 when u reaches 0.
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InElastic: return InElastic(t, kElasticPeriod);
        case Ease::OutElastic: return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic: {
            // Each half is the in or out curve over a doubled time axis, scaled to half height.
            if (t < 0.5f) return 0.5f * InElastic(2.0f * t, kElasticPeriodInOut);
            return 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, kElasticPeriodInOut);
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

// Returns string literals, so the pointer stays valid and must not be freed; a value outside the
// enumerators gives "?".
const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::OutBounce: return "OutBounce";
    }
    return "?";
}

}  // namespace eng

#pragma once

namespace eng {

// Easing curves of a tween; every curve maps 0 to 0 and 1 to 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    OutBounce,
};

// What a tween uses unless told otherwise: a gentle ease-out.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for t in 0..1 (t is clamped). Back overshoots by 1.70158; elastic curves have
// amplitude 1 and period 0.3 (0.45 for InOutElastic, Penner's usual choice for the doubled curve).
float Evaluate(Ease ease, float t);

// Name of the curve as written in the enum, for logs and content files.
const char* EaseName(Ease ease);

}  // namespace eng

/*
 * Computes canvas scale from screen size, either fixed or blended from the width and height
 * ratios.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
    const glm::vec2 s = glm::max(screen, glm::vec2(1.0f));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // The plain ratios at the ends, exact.
    if (match == 0.0f) return s.x / ref.x;
    if (match == 1.0f) return s.y / ref.y;
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average gives 1.25.
    const float logScale = std::lerp(std::log2(s.x / ref.x), std::log2(s.y / ref.y), match);
    return std::exp2(logScale);
}

}  // namespace eng

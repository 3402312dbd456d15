#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace eng {

// Sets the scale of the root canvas on its object from the screen size. With ScaleWithScreenSize
// (the default) layouts are authored for the reference resolution, and the scale blends the
// width and height ratios by matchWidthOrHeight (0 width, 1 height) on a log scale: matching the
// height, a 1080 x 2340 screen has scale 1 and a 540 x 1170 one 0.5.
class CanvasScaler : public Component {
public:
    enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 2340.0f};
    float matchWidthOrHeight = 1.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    // The canvas scale (pixels per canvas unit) for a screen of this size in pixels.
    float ScaleFor(glm::vec2 screen) const;
};

}  // namespace eng

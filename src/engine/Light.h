#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace eng {

// The scene's sun: a directional light along its transform's +z, plus the ambient colour.
class Light : public Component {
public:
    Color color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;
    Color ambient{0.45f, 0.47f, 0.52f, 1.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng

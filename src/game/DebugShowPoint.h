#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

#include <glm/vec3.hpp>

// A marked point with a small square around it: where spat units hit the boss. Every random read
// draws afresh, so successive shots spread over the square.
class DebugShowPoint : public eng::Component {
public:
    eng::Color color{1.0f, 0.0f, 0.0f, 1.0f};  // how an editor view would mark it
    float W = 0.3f;                             // half-width of the square

    // The position moved by up to W along x and y.
    glm::vec3 RandomPosXY() const;
    // The position moved by up to W along x and z.
    glm::vec3 RandomPosXZ() const;
    glm::vec3 Pos() const;
};

#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/LayerMask.h"
#include "engine/Rect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace eng {
class Collider2D;
}

// A flat view cone in the x-y plane: its tip at the object, its axis the object's right
// direction, _angles degrees wide and _radius long. Finds 2D colliders inside it.
class SectorArea : public eng::Component {
public:
    float _angles = 60;
    float _radius = 1;
    eng::Color _viewColor{1, 0, 0, 1};

    // Closer than _radius and less than half the angle off the axis.
    bool IsInArea(const glm::vec2& point) const;
    // Any of six points up the left edge of bounds is inside.
    bool IsInArea(const eng::Rect& bounds) const;
    // The colliders on the layers whose bounds are inside; true when there is one.
    bool CanFindTargets(eng::LayerMask layerMask, std::vector<eng::Collider2D*>& targets) const;
    bool CanFindTarget(eng::LayerMask layerMask, eng::Collider2D*& target) const;
    void SetRange(float range) { _radius = range; }

private:
    glm::vec2 Axis() const;
};

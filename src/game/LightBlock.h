#pragma once
#include "engine/Component.h"
#include "engine/Material.h"

#include <memory>
#include <vector>

// A light show: each press of the space key gives every child a colour drawn from Colors, on the
// mesh renderer of the child's first child.
class LightBlock : public eng::Component {
public:
    std::vector<std::shared_ptr<eng::Material>> Colors;

    void Update() override;
};

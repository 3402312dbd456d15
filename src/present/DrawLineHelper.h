#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

#include <memory>
#include <vector>

namespace eng {
class RectTransform;
}

// Layout aid for connector lines between UI nodes: the nodes and the line sprite are set where the
// layout is made, and the lines are baked into the layout; at run time it does nothing.
class DrawLineHelper : public eng::Component {
public:
    std::shared_ptr<eng::Sprite> LineIcon;
    std::vector<eng::Ref<eng::RectTransform>> Nodes;
};

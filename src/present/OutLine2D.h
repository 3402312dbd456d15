#pragma once
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace eng {
class SpriteRenderer;
}

// The outline of a 2D sprite figure: remembers the figure's plain material so that Hide can put it
// back on every sprite that takes part (those without an OutLine_Disable marker).
class OutLine2D : public eng::Component {
public:
    std::shared_ptr<eng::Material> InitMat;
    std::vector<eng::Ref<eng::SpriteRenderer>> Sprites;

    void Awake() override;
    // The outline look is authored on the sprites' materials; nothing to add at run time.
    void Show() {}
    void Hide();
};

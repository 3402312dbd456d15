#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class MeshRenderer;
}

// A piece of runner track: its surface texture repeats once per 4 units of its length, however
// the piece is stretched.
class RunPlane : public eng::Component {
public:
    static constexpr float TileLength = 4;

    eng::Ref<eng::MeshRenderer> Renderer;  // of "Cube/Cube"
    bool Conveyer_Belt = false;
    float TimeValue = 0;

    void Awake() override;
};

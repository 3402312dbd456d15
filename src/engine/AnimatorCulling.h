#pragma once
#include "engine/Camera.h"
#include "engine/System.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

class GameObject;

// Tells animators that cull when unseen whether any live renderer of their object or below it
// touches the view of a camera that draws its layer. The frusta are worked out once a frame.
// An engine service: Engine::Service<AnimatorCulling>().
class AnimatorCulling : public System {
public:
    bool AnyRendererVisible(const GameObject& root);

private:
    struct View {
        std::array<Plane, 6> planes;
        std::uint32_t cullingMask = 0;
    };
    void Refresh();
    bool Visible(const GameObject& object) const;

    std::vector<View> views_;
    std::int64_t frame_ = -1;
};

}  // namespace eng

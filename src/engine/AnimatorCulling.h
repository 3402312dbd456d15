#pragma once
#include "engine/Ref.h"
#include "engine/System.h"

#include <cstdint>
#include <vector>

namespace eng {

class GameObject;
class Renderer;

// Tells animators that cull when unseen whether any of their renderers touches the view of a
// camera that draws its layer. The frusta are worked out once a frame. An engine service:
// Engine::Service<AnimatorCulling>().
class AnimatorCulling : public System {
public:
    AnimatorCulling();
    ~AnimatorCulling() override;

    struct Watched {
        Ref<Renderer> renderer;
        std::uint8_t kind = 0;  // how its bounds are found
    };
    // Every renderer of root and below, also inactive ones (they count once they are live).
    static void Collect(const GameObject& root, std::vector<Watched>& out);

    bool AnyVisible(const std::vector<Watched>& renderers);

private:
    struct View;  // a camera's frustum and layers
    void Refresh();

    std::vector<View> views_;
    std::int64_t frame_ = -1;
};

}  // namespace eng

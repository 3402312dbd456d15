#pragma once
#include "engine/Color.h"
#include "engine/Renderer.h"

#include <glm/glm.hpp>

#include <deque>

namespace eng {

// A ribbon behind a moving object, facing the camera, thinning from startWidth to endWidth as
// its points age out after `time` seconds.
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void Draw(RenderQueue& queue, const Camera& camera) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::deque<Point> points_;
};

}  // namespace eng

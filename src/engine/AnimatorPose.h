#pragma once
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace eng {

class AnimatorController;
struct AnimatorState;

// One animator's hold on the parts its controller's clips key: the transforms found below the
// animated object and their poses at binding, which a blend uses for a property that only one
// of its two states keys. Properties no playing state keys are left alone.
class AnimatorPose {
public:
    // Finds every part path below root; a missing one is logged once per controller and skipped.
    void Bind(const AnimatorController& controller, Transform& root);
    void Unbind() { parts_.clear(); bound_ = false; }
    bool bound() const { return bound_; }

    // The pose of state s at normalised time t.
    void Write(const AnimatorState& s, float t);
    // w of the way from the pose of a at ta to that of b at tb.
    void Blend(const AnimatorState& a, float ta, const AnimatorState& b, float tb, float w);

private:
    struct Part {
        Ref<Transform> transform;
        glm::vec4 rest[3];
    };
    void Set(int part, int property, const glm::vec4& value);
    const glm::vec4* Rest(int part, int property) const;

    std::vector<Part> parts_;
    std::vector<glm::vec4> scratch_;     // per part and property, the first state's value in a blend
    std::vector<std::uint32_t> stamp_;   // which blend wrote scratch_ (and whether it was written out)
    std::uint32_t stampBase_ = 0;
    bool bound_ = false;
};

}  // namespace eng

#pragma once
#include "core/IEnumeratorItem.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// A plain follower: each physics step its object goes to player + offset, half-way per step when
// smooth, at once otherwise.
class CameraFollow : public eng::Component {
public:
    eng::Ref<eng::Transform> player;
    glm::vec3 offset{0.0f};
    bool smooth = true;
    // Runs one routine at a time on this follower.
    IEnumeratorItem BehaviorIEnumerator;
    bool IsStop = false;

    static CameraFollow* Inst() { return inst; }

    // Jumps to player + offset now.
    void ApplyOffect();
    const glm::vec3& GetOffset() const { return offset; }
    // Stops the routine started before, then starts this one.
    void StartBehavior(eng::Routine routine);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    inline static CameraFollow* inst = nullptr;
};

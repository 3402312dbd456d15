#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace eng {

class PhysicsSystem;
class Rigidbody;

// Holds the Rigidbody of its object to connectedBody in the pose they have when the joint takes
// hold, or to the world when no body was ever connected. The two bodies do not collide with
// each other. Disabling or destroying the joint lets go; so does losing the connected body.
class FixedJoint final : public Component {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint& other);
    ~FixedJoint() override;

    Rigidbody* connectedBody() const { return connected_.get(); }
    void set_connectedBody(Rigidbody* body);
    // Whether the joint holds now.
    bool isHolding() const { return handle_ != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnInstantiated(const CloneMap& map) override;

private:
    friend class PhysicsSystem;

    Ref<Rigidbody> connected_;
    bool hasConnection_ = false;  // a body was set, so a lost one does not mean the world

    // Kept by PhysicsSystem while the joint is live.
    PhysicsSystem* system_ = nullptr;
    std::uint32_t handle_ = 0;
    std::uint32_t bodyA_ = 0;  // the body handles it holds
    std::uint32_t bodyB_ = 0;
    std::size_t slot_ = 0;
};

}  // namespace eng

#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace plat {
struct ShapeDesc;
}

namespace eng {

class PhysicsSystem;
class Rigidbody;

// A shape of the object for contacts and queries, scaled by the object's world scale. It joins
// the nearest Rigidbody on its object or above it; with none, it is static (moving its transform
// still moves it). A trigger is not solid: it reports overlaps (OnTriggerEnter/Exit) to the
// components of its object. Solid colliders report OnCollisionEnter/Exit when one side is dynamic.
// Queries see each collider on its own object's layer; the solid colliders of a body meet other
// colliders as one shape, on the layer of the body's object.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void set_isTrigger(bool trigger);
    // Offset of the shape in the object's local space.
    const glm::vec3& center() const { return center_; }
    void set_center(const glm::vec3& center);
    // The body it is part of, or null when static.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Describe(plat::ShapeDesc& out) const = 0;
    // Subclasses call this after a change of size.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    bool trigger_ = false;
    glm::vec3 center_{0.0f};

    // Kept by PhysicsSystem while the collider is live.
    PhysicsSystem* system_ = nullptr;
    std::uint32_t id_ = 0;      // reported by contacts and queries
    std::uint32_t part_ = 0;    // the world's part, 0 while waiting for its body
    std::size_t slot_ = 0;
    Rigidbody* body_ = nullptr;
    Transform* parent_ = nullptr;  // to notice a new parent, which may bring a new body
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedScale_{1.0f};
    int layer_ = 0;
    bool pending_ = false;  // waits to be attached
    static constexpr std::size_t kNotLoose = ~std::size_t{0};
    std::size_t looseSlot_ = kNotLoose;
};

}  // namespace eng

#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace eng {

class Collider;
class PhysicsSystem;

enum class ForceMode : std::uint8_t {
    Force,           // newtons, over the next step
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes a body may not move along or turn about, in world axes; values combine with |.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) != 0;
}

// Puts the object under physics. A dynamic body moves its transform after each physics step; a
// kinematic one follows its transform (read each step) and pushes dynamic bodies it meets.
// Writing the transform of a dynamic body by code teleports it. The colliders of the object and
// of its children without a body of their own form the body's shape.
class Rigidbody : public Component {
public:
    static constexpr float kMinMass = 1e-4f;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // A mass that is not above zero is raised to kMinMass, with a log line.
    void set_mass(float mass);
    bool isKinematic() const { return kinematic_; }
    void set_isKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool useGravity);
    RigidbodyConstraints constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints constraints);

    glm::vec3 velocity() const;
    void set_velocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void set_angularVelocity(const glm::vec3& w);
    // The body's pose as the physics world has it (the transform's until the body is live).
    glm::vec3 position() const;
    glm::quat rotation() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from centre that fades linearly to nothing at radius (0: no fading), taken
    // at the body's position; upwardsModifier lowers the centre to lift what it throws.
    void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Kinematic bodies travel (or turn) there during the next step, pushing what is in the way.
    // Dynamic bodies are driven there through the solver during the next step, so floors and
    // walls still hold them, and keep none of that speed or spin afterwards.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend class Collider;

    bool live() const { return system_ != nullptr; }
    void ApplyConstraints();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    glm::vec3 velocity_{0.0f};  // kept until the body is live
    glm::vec3 angularVelocity_{0.0f};

    // Kept by PhysicsSystem while the body is live.
    PhysicsSystem* system_ = nullptr;
    std::uint32_t handle_ = 0;
    std::size_t slot_ = 0;
    glm::vec3 syncedPosition_{0.0f};  // the transform's pose when last read or written
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedScale_{1.0f};
    int layer_ = 0;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    glm::vec3 movePosition_{0.0f};
    glm::quat moveRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Collider*> colliders_;  // attached to this body
};

}  // namespace eng

#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace eng {

class Physics2DSystem;

enum class ForceMode2D : std::uint8_t {
    Force,    // newtons, over the next step
    Impulse,  // newton-seconds, at once
};

// A body moving in the x-y plane on the fixed step: gravity times gravityScale plus the forces
// added since the last step, then its velocity. It writes x and y of its transform after each
// step and leaves z and the rotation alone; writing the transform by code teleports it. A
// kinematic body feels no gravity or force and moves only by its velocity or MovePosition.
class Rigidbody2D : public Component {
public:
    static constexpr float kMinMass = 1e-4f;

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    float mass() const { return mass_; }
    // A mass that is not above zero is raised to kMinMass, with a log line.
    void set_mass(float mass);
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float scale) { gravityScale_ = scale; }
    bool isKinematic() const { return kinematic_; }
    void set_isKinematic(bool kinematic) { kinematic_ = kinematic; }
    const glm::vec2& velocity() const { return velocity_; }
    void set_velocity(const glm::vec2& v) { velocity_ = v; }
    // The transform's x and y.
    glm::vec2 position() const;

    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    // Puts the body there at the next step.
    void MovePosition(const glm::vec2& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DSystem;

    void Step(const glm::vec2& gravity, float dt);

    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool kinematic_ = false;
    glm::vec2 velocity_{0.0f};
    glm::vec2 force_{0.0f};
    bool hasMovePosition_ = false;
    glm::vec2 movePosition_{0.0f};

    // Kept by Physics2DSystem while the body is live.
    Physics2DSystem* system_ = nullptr;
    std::size_t slot_ = 0;
};

}  // namespace eng

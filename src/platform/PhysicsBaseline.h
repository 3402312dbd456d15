#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace plat {

struct PhysicsBaselineImpl;

// Boxes and one sphere trigger put straight into Bullet, with nothing around them: the yardstick
// that the physics benchmark holds the engine's layer against.
class PhysicsBaseline {
public:
    PhysicsBaseline();
    ~PhysicsBaseline();
    PhysicsBaseline(const PhysicsBaseline&) = delete;
    PhysicsBaseline& operator=(const PhysicsBaseline&) = delete;

    // Mass 0 makes it static. Returns its index.
    int AddBox(const glm::vec3& halfExtents, const glm::vec3& position, float mass, bool kinematic);
    int AddSphereTrigger(float radius, const glm::vec3& position);
    // Puts a kinematic box or the trigger there for the next step.
    void Move(int index, const glm::vec3& position);
    void WakeUp(int index);
    void Step(float dt);

private:
    std::unique_ptr<PhysicsBaselineImpl> impl_;
};

}  // namespace plat

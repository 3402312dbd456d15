#pragma once
#include "platform/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace plat {

struct PhysicsWorldImpl;

// A rigid-body world over Bullet. Bodies carry mass and motion; parts are shapes, either solid
// parts of a body, triggers that ride on a body, or static shapes on their own. Layers 0..31
// decide which parts meet (a layer matrix) and which parts a query sees (a mask).
// Pairs only meet when at least one side belongs to a body, and two solids only when one of
// them is dynamic. Handles are never reused while alive; 0 is "none".
class PhysicsWorld {
public:
    using Handle = std::uint32_t;
    static constexpr Handle kNone = 0;

    struct BodyDesc {
        PhysicsPose pose;
        float mass = 1.0f;
        bool kinematic = false;
        bool useGravity = true;
        int layer = 0;
        void* user = nullptr;  // handed back with the body's pose after each step
    };
    struct PartDesc {
        ShapeDesc shape;
        glm::vec3 scale{1.0f};
        Handle body = kNone;  // the body it belongs to, or none for a static shape
        PhysicsPose pose;     // relative to the body, or in the world for a static shape
        bool trigger = false;
        int layer = 0;
        std::uint32_t user = 0;  // reported by contacts and queries
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(const glm::vec3& g);
    glm::vec3 gravity() const;
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    struct MovedBody {
        void* user = nullptr;
        PhysicsPose pose;
    };

    // One step of dt seconds; then the dynamic bodies that moved are read with moved() and the
    // touching pairs with contacts().
    void Step(float dt);
    const std::vector<MovedBody>& moved() const { return moved_; }
    const std::vector<ContactPair>& contacts() const { return contacts_; }

    Handle AddBody(const BodyDesc& desc);
    void RemoveBody(Handle body);
    // teleport: no motion in between (velocity kept for dynamic bodies); otherwise a kinematic
    // body sweeps to the pose over the next step and pushes what lies in its way.
    void SetBodyPose(Handle body, const PhysicsPose& pose, bool teleport);
    PhysicsPose BodyPose(Handle body) const;
    void SetBodyMass(Handle body, float mass);
    void SetBodyKinematic(Handle body, bool kinematic);
    void SetBodyGravity(Handle body, bool useGravity);
    void SetBodyLayer(Handle body, int layer);
    // Per axis 1 free, 0 frozen, in world axes.
    void SetBodyFactors(Handle body, const glm::vec3& linear, const glm::vec3& angular);
    glm::vec3 Velocity(Handle body) const;
    void SetVelocity(Handle body, const glm::vec3& v);
    glm::vec3 AngularVelocity(Handle body) const;
    void SetAngularVelocity(Handle body, const glm::vec3& w);
    // A force for the next step, or an impulse now; both wake the body.
    void AddForce(Handle body, const glm::vec3& force);
    void AddImpulse(Handle body, const glm::vec3& impulse);
    bool IsAwake(Handle body) const;
    void Sleep(Handle body);
    void WakeUp(Handle body);

    Handle AddPart(const PartDesc& desc);
    void RemovePart(Handle part);
    void SetPartPose(Handle part, const PhysicsPose& pose);
    void SetPartScale(Handle part, const glm::vec3& scale);
    void SetPartShape(Handle part, const ShapeDesc& shape, const glm::vec3& scale);
    void SetPartLayer(Handle part, int layer);

    // Holds two bodies in their present relative pose; bodyB none holds bodyA in the world.
    Handle AddFixedJoint(Handle bodyA, Handle bodyB);
    void RemoveJoint(Handle joint);

    // Parts overlapping the sphere, each once, until out is full; returns the count written.
    int OverlapSphere(const glm::vec3& centre, float radius, const QueryFilter& filter,
                      std::span<std::uint32_t> out);
    // Every part the ray passes within maxDistance, nearest first (direction need not be unit).
    void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                    const QueryFilter& filter, std::vector<RayHit>& out);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 const QueryFilter& filter, RayHit* hit);

    int bodyCount() const;
    int partCount() const;

private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
    std::vector<MovedBody> moved_;
    std::vector<ContactPair> contacts_;
};

}  // namespace plat

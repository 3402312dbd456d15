#pragma once
#include "engine/LayerMask.h"
#include "engine/RaycastHit.h"
#include "engine/Ref.h"
#include "engine/System.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace plat {
class PhysicsWorld;
struct RayHit;
}

namespace eng {

class Collider;
class FixedJoint;
class GameObject;
class Rigidbody;

// The engine's physics service (Engine::Service): owns the world, steps it in each fixed step
// and then tells components about contacts that began or ended. Components register
// themselves while live; everything structural they change waits for the next step or query.
class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The current engine's.
    static PhysicsSystem& Get();

    // Reads the transforms, steps, writes the transforms of dynamic bodies, then delivers
    // enter and exit callbacks collected from the step.
    void FixedStep(float dt) override;

    glm::vec3 gravity() const;
    void set_gravity(const glm::vec3& gravity);
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    int OverlapSphere(const glm::vec3& centre, float radius, std::span<Collider*> out, LayerMask mask,
                      QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       LayerMask mask, QueryTriggerInteraction triggers);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);

    plat::PhysicsWorld& world() { return *world_; }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t contactCount() const { return pairs_.size(); }

private:
    friend class Rigidbody;
    friend class Collider;
    friend class FixedJoint;

    enum class Callback : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        Callback callback;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    struct Pair {
        std::uint32_t stamp = 0;
        bool trigger = false;
    };

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Reshape(Collider* collider);
    void Repose(Collider* collider);
    void Add(FixedJoint* joint);
    void Remove(FixedJoint* joint);

    // Attaches waiting colliders and joins waiting joints.
    void Flush();
    void Attach(Collider* c);
    void Detach(Collider* c);
    void Unloose(Collider* c);
    void Join(FixedJoint* j);
    void Unjoin(FixedJoint* j);
    static Rigidbody* OwnerOf(const Collider* c);
    void SyncBodies();
    void Drive(Rigidbody* b, const glm::vec3& distance, const glm::quat& turn);
    void EndDrives();
    void SyncColliders();
    void WriteBack();
    void TrackContacts();
    void Deliver();
    void Queue(Callback callback, Collider* a, Collider* b);
    // Ends the contacts of a collider that leaves the world.
    void EndContacts(const Collider* c);

    std::unique_ptr<plat::PhysicsWorld> world_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> loose_;  // attached, but not on their body's own object: synced one by one
    std::vector<Collider*> byId_;  // id - 1 -> collider
    std::vector<std::uint32_t> freeIds_;
    std::vector<FixedJoint*> joints_;
    bool pending_ = false;  // something waits for Flush
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::uint32_t stamp_ = 0;
    std::vector<Event> events_;
    std::vector<Event> delivering_;
    std::vector<Rigidbody*> sweeping_;  // kinematic bodies moved by MovePosition this step
    struct Driven {
        Rigidbody* body;
        glm::vec3 push;  // the speed given for this step's MovePosition
        glm::vec3 spin;  // the spin it had before this step's MoveRotation
        bool turned = false;
    };
    std::vector<Driven> driven_;  // dynamic bodies moved by MovePosition this step
    float stepDt_ = 0.02f;
    std::vector<Rigidbody*> written_;   // scratch
    std::vector<std::uint32_t> found_;       // scratch
    std::vector<plat::RayHit> hits_;         // scratch
};

}  // namespace eng

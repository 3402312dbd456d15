#pragma once
// Private to the platform layer: the Bullet side of PhysicsWorld, shared by its source files.
#include "platform/PhysicsWorld.h"

// GCC 12 sees uninitialised reads in btBoxShape::getPlane (it fills the plane through a virtual
// call) wherever a subclass makes it emit that inline function.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <array>
#include <memory>
#include <vector>

namespace plat {

inline constexpr int kBodyTag = 1;
inline constexpr int kPartTag = 2;
inline constexpr float kSleepLinear = 0.1f;
inline constexpr float kSleepAngular = 0.1f;
inline constexpr float kContactSlop = 0.02f;  // solids this close still touch

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btTransform ToBt(const PhysicsPose& p) {
    return btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w), ToBt(p.position));
}
inline PhysicsPose ToPose(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return {ToGlm(t.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}
inline bool IsIdentity(const PhysicsPose& p) { return p == PhysicsPose{}; }
inline bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
inline std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

// A shape for the description at the given scale.
std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc, const glm::vec3& scale);
// Applies a new scale in place; false when the shape type needs a fresh shape instead.
bool Rescale(btCollisionShape& shape, const ShapeDesc& desc, const glm::vec3& scale);

struct Body;

struct Part {
    ShapeDesc desc;
    glm::vec3 scale{1.0f};
    std::unique_ptr<btCollisionShape> shape;
    Body* body = nullptr;
    bool trigger = false;
    int layer = 0;
    std::uint32_t user = 0;
    PhysicsWorld::Handle handle = PhysicsWorld::kNone;
    PhysicsPose pose;  // in the body, or in the world
    // Static shapes and triggers are objects of their own; solids of a body live in its shape.
    std::unique_ptr<btCollisionObject> object;
    int child = -1;               // index in the body's compound
    std::uint32_t queryStamp = 0;  // the last query that reported it
};

struct Body {
    std::unique_ptr<btRigidBody> rb;
    PhysicsWorld::Handle handle = PhysicsWorld::kNone;
    std::unique_ptr<btCompoundShape> compound;  // only with several solids or an offset one
    std::vector<Part*> solids;
    std::vector<Part*> riders;  // triggers carried along
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    bool moved = false;   // posed by the caller since the last step
    bool listed = false;  // in awakeKinematic
    int layer = 0;
    std::uint32_t solidLayers = 0;  // layers of its solids, for queries
    void* user = nullptr;
};

struct Joint {
    std::unique_ptr<btTypedConstraint> constraint;
    Body* a = nullptr;
    Body* b = nullptr;
};

struct HeldPair {
    Part* a = nullptr;
    Part* b = nullptr;
    friend bool operator==(const HeldPair&, const HeldPair&) = default;
};

// Slots addressed by handle (index + 1); freed slots are used again.
template <class T>
struct Slots {
    std::vector<std::unique_ptr<T>> items;
    std::vector<PhysicsWorld::Handle> free;

    T* At(PhysicsWorld::Handle h) const {
        return h != PhysicsWorld::kNone && h <= items.size() ? items[h - 1].get() : nullptr;
    }
    PhysicsWorld::Handle Add(std::unique_ptr<T> item) {
        if (free.empty()) {
            items.push_back(std::move(item));
            return static_cast<PhysicsWorld::Handle>(items.size());
        }
        const PhysicsWorld::Handle h = free.back();
        free.pop_back();
        items[h - 1] = std::move(item);
        return h;
    }
    void Remove(PhysicsWorld::Handle h) {
        if (!At(h)) return;
        items[h - 1].reset();
        free.push_back(h);
    }
};

// What the pair filter needs is packed into the broadphase proxy, which the broadphase has at
// hand: the group holds the layer and these flags, the mask the handle of the owning body.
inline constexpr int kFilterTrigger = 1 << 5;
inline constexpr int kFilterDynamic = 1 << 6;
inline constexpr int kFilterBody = 1 << 7;
inline constexpr int kFilterNoSolids = 1 << 8;

struct PairFilter : btOverlapFilterCallback {
    const std::array<std::uint32_t, 32>* layerMasks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// The Bullet side of PhysicsWorld.
struct PhysicsWorldImpl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;
    PairFilter filter;
    std::array<std::uint32_t, 32> layerMasks;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    Slots<Body> bodies;
    Slots<Part> parts;
    Slots<Joint> joints;
    std::vector<Part*> wokenStatics;     // moved or new static shapes, awake for one step
    std::vector<Body*> awakeKinematic;   // kinematic bodies to send back to sleep once still
    std::vector<Body*> ridden;           // bodies that carry triggers
    std::vector<HeldPair> held;          // solid contacts of compound parts in the last step
    std::vector<HeldPair> heldNow;       // scratch
    std::uint32_t queryStamp = 0;
    btSphereShape querySphere{1.0f};
    std::vector<const btCollisionObject*> candidates;  // scratch of OverlapSphere

    PhysicsWorldImpl();

    // The part a contact or a hit on o refers to (child: compound index, or -1).
    static Part* PartOf(const btCollisionObject* o, int child);
    // Whether a query with the filter may hit anything of o.
    static bool MayHit(const btCollisionObject* o, const QueryFilter& f);
    static bool Hits(const Part& p, const QueryFilter& f);

    Body* BodyAt(PhysicsWorld::Handle h) const { return bodies.At(h); }
    Part* PartAt(PhysicsWorld::Handle h) const { return parts.At(h); }
    Joint* JointAt(PhysicsWorld::Handle h) const { return joints.At(h); }

    static int FilterGroup(const Body& b);
    static int FilterGroup(const Part& p);
    void AddToWorld(Body& b);
    void UpdateMass(Body& b);
    void ApplyGravity(Body& b);
    void UpdateLayerBits(Body& b);
    // Picks the body's shape from its solids and puts it back in the world.
    void RebuildBodyShape(Body& b);
    void ReplaceShape(Part& p, std::unique_ptr<btCollisionShape> shape);
    // After a part's shape changed size in place.
    void ShapeResized(Part& p);
    // Carries the body's triggers along; a sleeping body's only when always.
    void SyncRiders(Body& b, bool always = true);
    void WakeStatic(Part& p);
    // Wakes a body; a kinematic one sleeps again after a step without being moved.
    void Wake(Body& b);
    void MarkMoved(Body& b);
    // Drops the object's pairs so that the filter judges them again.
    void Refilter(btCollisionObject* o);
    void CollectContacts(std::vector<ContactPair>& out);
    static btTransform WorldTransformOf(const Part& p);
    static bool Near(const Part& a, const Part& b);
    // Drops every reference to a part that is about to go.
    void ForgetPart(const Part* p);
};

}  // namespace plat

/*
 * Drives a plain Bullet world in which bodies are known by their index in a list. The Add methods
 * build a shape and a body and put them in the world, Move and WakeUp change them by index, and
 * Step advances them all. Bodies are not removed before destruction, so an index stays valid for
 * the object's life.
 */
#include "platform/PhysicsBaseline.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace plat {

// Members are destroyed in reverse order, so bodies go before the shapes they point to, and the
// world before the parts it was built from.
struct PhysicsBaselineImpl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    int Add(std::unique_ptr<btCollisionShape> shape, const glm::vec3& position, float mass, int flags,
            bool meetsAll) {
        btVector3 inertia(0, 0, 0);
        // Mass 0 keeps zero inertia, which Bullet takes as a body that forces cannot move.
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(btVector3(position.x, position.y, position.z));
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | flags);
        // By default Bullet filters static and kinematic bodies against each other; the explicit
        // group and mask lift that.
        if (meetsAll) {
            world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        } else {
            world.addRigidBody(body.get());
        }
        shapes.push_back(std::move(shape));
        bodies.push_back(std::move(body));
        return static_cast<int>(bodies.size()) - 1;
    }
};

PhysicsBaseline::PhysicsBaseline() : impl_(std::make_unique<PhysicsBaselineImpl>()) {
    impl_->world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes the bounds of active objects only, so Move has to activate what it
    // moves.
    impl_->world.setForceUpdateAllAabbs(false);
}

PhysicsBaseline::~PhysicsBaseline() {
    for (auto& b : impl_->bodies) impl_->world.removeRigidBody(b.get());
}

int PhysicsBaseline::AddBox(const glm::vec3& halfExtents, const glm::vec3& position, float mass, bool kinematic) {
    auto shape = std::make_unique<btBoxShape>(btVector3(halfExtents.x, halfExtents.y, halfExtents.z));
    return impl_->Add(std::move(shape), position, kinematic ? 0.0f : mass,
                      kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0, false);
}

int PhysicsBaseline::AddSphereTrigger(float radius, const glm::vec3& position) {
    // A kinematic body without contact response, meeting static and kinematic bodies too.
    return impl_->Add(std::make_unique<btSphereShape>(radius), position, 0.0f,
                      btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE, true);
}

void PhysicsBaseline::Move(int index, const glm::vec3& position) {
    btRigidBody& b = *impl_->bodies[static_cast<std::size_t>(index)];
    btTransform t = b.getWorldTransform();
    t.setOrigin(btVector3(position.x, position.y, position.z));
    b.setWorldTransform(t);
    b.activate(true);
}

void PhysicsBaseline::WakeUp(int index) { impl_->bodies[static_cast<std::size_t>(index)]->activate(true); }

// One substep as long as dt itself, so the whole time is simulated without a remainder.
void PhysicsBaseline::Step(float dt) { impl_->world.stepSimulation(dt, 1, dt); }

}  // namespace plat

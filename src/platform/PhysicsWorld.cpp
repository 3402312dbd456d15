/*
 * Runs a Bullet world behind handles: callers add bodies, parts and joints, change them by handle
 * and call Step to advance time. A solid part on a body becomes a piece of that body's shape,
 * while a trigger or a part without a body gets its own collision object, which rides along if
 * there is a body. Moved kinematic bodies, bodies with riders and woken statics wait in lists that
 * Step works through around Bullet's own step. Step then leaves the poses of active dynamic bodies
 * in moved_ and the contacts in contacts_.
 */
#include "platform/PhysicsWorld.h"

#include "platform/PhysicsWorldImpl.h"

#include <algorithm>

namespace plat {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {}

// Bullet holds plain pointers to all of these, so each is taken out of the world before its owner
// frees it. Slots can be empty, hence the null checks.
PhysicsWorld::~PhysicsWorld() {
    // Joints before bodies, parts before the bodies they ride on.
    for (auto& j : impl_->joints.items) {
        if (j) impl_->world.removeConstraint(j->constraint.get());
    }
    impl_->joints.items.clear();
    for (auto& p : impl_->parts.items) {
        // Solid parts on a body have no object of their own; they leave the world with the body.
        if (p && p->object) impl_->world.removeCollisionObject(p->object.get());
    }
    for (auto& b : impl_->bodies.items) {
        if (b) impl_->world.removeRigidBody(b->rb.get());
    }
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    impl_->gravity = g;
    // AddBody turns off Bullet's world gravity for its bodies, so a new value has to be handed to
    // each one.
    for (auto& b : impl_->bodies.items) {
        if (b) impl_->ApplyGravity(*b);
    }
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

// Masks are kept symmetric: letting layers 3 and 5 collide sets bit 5 in mask 3 and bit 3 in mask
// 5. That is why LayersCollide needs to read only one of them. An unchanged setting returns early
// and spares the refiltering.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b) || LayersCollide(a, b) == collide) return;
    auto set = [&](int x, int y) {
        if (collide) {
            impl_->layerMasks[x] |= LayerBit(y);
        } else {
            impl_->layerMasks[x] &= ~LayerBit(y);
        }
    };
    set(a, b);
    set(b, a);
    // Pairs are filtered when they form, so objects on the two layers meet their neighbours anew.
    for (int i = 0; i < impl_->world.getNumCollisionObjects(); ++i) {
        btCollisionObject* o = impl_->world.getCollisionObjectArray()[i];
        // The low five bits of the filter group hold the layer, 0 to 31.
        const int layer = o->getBroadphaseHandle()->m_collisionFilterGroup & 31;
        if (layer == a || layer == b) impl_->Refilter(o);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (impl_->layerMasks[a] & LayerBit(b)) != 0;
}

void PhysicsWorld::Step(float dt) {
    PhysicsWorldImpl& w = *impl_;
    // A removed entry is replaced by the last one, so i stays put and the swapped-in body is
    // looked at next.
    for (std::size_t i = 0; i < w.awakeKinematic.size();) {
        Body* b = w.awakeKinematic[i];
        // A body moved before one step stays active through it; if it is not moved again, the next
        // step puts it to sleep and drops it from the list.
        if (b->kinematic && b->moved) {
            b->moved = false;
            b->rb->activate(true);
            ++i;
            continue;
        }
        if (b->kinematic) {
            // A kinematic body that stays put sleeps; its last sweep must not linger as velocity.
            b->rb->setLinearVelocity(btVector3(0, 0, 0));
            b->rb->setAngularVelocity(btVector3(0, 0, 0));
            // Bullet works out a kinematic body's velocity from the gap between these two
            // transforms, so they are made equal.
            b->rb->setInterpolationWorldTransform(b->rb->getWorldTransform());
            b->rb->setActivationState(ISLAND_SLEEPING);
            w.SyncRiders(*b);
        }
        // A body that has turned dynamic while listed comes straight here, without being put to
        // sleep.
        b->listed = false;
        w.awakeKinematic[i] = w.awakeKinematic.back();
        w.awakeKinematic.pop_back();
    }
    w.world.stepSimulation(dt, 1, dt);
    // Kinematic bodies have no mass in Bullet, which keeps them off this list.
    moved_.clear();
    const auto& moving = w.world.getNonStaticRigidBodies();
    for (int i = 0; i < moving.size(); ++i) {
        const btRigidBody* rb = moving[i];
        // Sleeping bodies are left out, so moved_ lists those still active after the step, whether
        // or not their pose changed.
        if (!rb->isActive()) continue;
        moved_.push_back({static_cast<const Body*>(rb->getUserPointer())->user, ToPose(rb->getWorldTransform())});
    }
    // Woken statics need to be active for one step only, so they go back to sleep once it is over.
    for (Part* p : w.wokenStatics) p->object->setActivationState(ISLAND_SLEEPING);
    w.wokenStatics.clear();
    // Riders can follow only now that Bullet has given their bodies new poses.
    for (Body* b : w.ridden) w.SyncRiders(*b, false);
    w.CollectContacts(contacts_);
}

PhysicsWorld::Handle PhysicsWorld::AddBody(const BodyDesc& desc) {
    PhysicsWorldImpl& w = *impl_;
    auto body = std::make_unique<Body>();
    Body& b = *body;
    b.mass = desc.mass;
    b.kinematic = desc.kinematic;
    b.useGravity = desc.useGravity;
    // An invalid layer falls back to 0 here, whereas SetBodyLayer ignores it.
    b.layer = ValidLayer(desc.layer) ? desc.layer : 0;
    b.user = desc.user;
    // The body starts with a shared empty shape; its solid parts supply a real one later through
    // RebuildBodyShape.
    btRigidBody::btRigidBodyConstructionInfo info(desc.mass, nullptr, &w.empty);
    info.m_startWorldTransform = ToBt(desc.pose);
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setUserIndex(kBodyTag);
    // The pointer stays good when the unique_ptr moves into the store below, as the Body itself
    // does not move. Step relies on it to get from Bullet's body back to ours.
    b.rb->setUserPointer(&b);
    b.rb->setUserIndex2(-1);
    b.rb->setUserIndex3(0);  // not a trigger
    b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    w.UpdateMass(b);
    b.handle = w.bodies.Add(std::move(body));
    w.AddToWorld(b);
    w.MarkMoved(b);
    return b.handle;
}

// Whatever points to the body goes first: joints, then its place in the world, its parts and its
// list entries. Only then is it freed. An unknown handle does nothing.
void PhysicsWorld::RemoveBody(Handle handle) {
    PhysicsWorldImpl& w = *impl_;
    Body* b = w.BodyAt(handle);
    if (!b) return;
    for (std::size_t i = 0; i < w.joints.items.size(); ++i) {
        // A handle is the slot's index plus one, so slot 0 has handle 1.
        Joint* j = w.joints.items[i].get();
        if (j && (j->a == b || j->b == b)) RemoveJoint(static_cast<Handle>(i + 1));
    }
    // Its parts go with it, without rebuilding a shape that is about to go.
    w.world.removeRigidBody(b->rb.get());
    for (Part* p : b->riders) w.world.removeCollisionObject(p->object.get());
    for (Part* p : b->riders) {
        w.ForgetPart(p);
        w.parts.Remove(p->handle);
    }
    for (Part* p : b->solids) {
        w.ForgetPart(p);
        w.parts.Remove(p->handle);
    }
    // These lists hold plain pointers that the next Step would follow, so they must let go of the
    // body before it is freed.
    std::erase(w.awakeKinematic, b);
    std::erase(w.ridden, b);
    w.bodies.Remove(handle);
}

void PhysicsWorld::SetBodyPose(Handle handle, const PhysicsPose& pose, bool teleport) {
    PhysicsWorldImpl& w = *impl_;
    Body* b = w.BodyAt(handle);
    if (!b) return;
    const btTransform t = ToBt(pose);
    b->rb->setWorldTransform(t);
    // A kinematic body that is not teleported keeps its old interpolation transform, and Bullet
    // reads the gap as motion: from x = 0 to x = 1 with a step of 0.02 gives a velocity of 50.
    // Setting both transforms makes it a jump without velocity.
    if (teleport || !b->kinematic) b->rb->setInterpolationWorldTransform(t);
    w.MarkMoved(*b);
    // Refreshes the bounds at once rather than leaving them at the old place until the next step.
    w.world.updateSingleAabb(b->rb.get());
    w.SyncRiders(*b);
}

PhysicsPose PhysicsWorld::BodyPose(Handle handle) const {
    const Body* b = impl_->BodyAt(handle);
    return b ? ToPose(b->rb->getWorldTransform()) : PhysicsPose{};
}

void PhysicsWorld::SetBodyMass(Handle handle, float mass) {
    Body* b = impl_->BodyAt(handle);
    if (!b || b->mass == mass) return;
    b->mass = mass;
    // For a kinematic body the mass is only remembered; SetBodyKinematic applies it when the body
    // turns dynamic.
    if (!b->kinematic) impl_->UpdateMass(*b);
}

void PhysicsWorld::SetBodyKinematic(Handle handle, bool kinematic) {
    PhysicsWorldImpl& w = *impl_;
    Body* b = w.BodyAt(handle);
    if (!b || b->kinematic == kinematic) return;
    b->kinematic = kinematic;
    // Out and back in: the world keeps moving bodies in its own list, and pairs with
    // static shapes are wanted only while the body is dynamic.
    w.world.removeRigidBody(b->rb.get());
    // The mass must change while the body is out, because Bullet decides by its static flag, which
    // follows the mass, whether to list it as moving when it is added.
    w.UpdateMass(*b);
    w.AddToWorld(*b);
    w.MarkMoved(*b);
}

void PhysicsWorld::SetBodyGravity(Handle handle, bool useGravity) {
    Body* b = impl_->BodyAt(handle);
    if (!b) return;
    b->useGravity = useGravity;
    impl_->ApplyGravity(*b);
    impl_->Wake(*b);
}

void PhysicsWorld::SetBodyLayer(Handle handle, int layer) {
    Body* b = impl_->BodyAt(handle);
    if (!b || !ValidLayer(layer) || b->layer == layer) return;
    b->layer = layer;
    impl_->Refilter(b->rb.get());
}

// A factor of 0 blocks an axis and 1 leaves it free. The velocity setters below use the same
// factors.
void PhysicsWorld::SetBodyFactors(Handle handle, const glm::vec3& linear, const glm::vec3& angular) {
    Body* b = impl_->BodyAt(handle);
    if (!b) return;
    b->rb->setLinearFactor(ToBt(linear));
    b->rb->setAngularFactor(ToBt(angular));
}

glm::vec3 PhysicsWorld::Velocity(Handle handle) const {
    const Body* b = impl_->BodyAt(handle);
    return b ? ToGlm(b->rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetVelocity(Handle handle, const glm::vec3& v) {
    Body* b = impl_->BodyAt(handle);
    if (!b || b->kinematic) return;
    // Bullet applies the factor to forces and impulses but not to a velocity set directly, so it
    // is done here: (3, 4, 0) with factor (1, 0, 1) becomes (3, 0, 0).
    b->rb->setLinearVelocity(ToBt(v) * b->rb->getLinearFactor());
    b->rb->activate();
}

glm::vec3 PhysicsWorld::AngularVelocity(Handle handle) const {
    const Body* b = impl_->BodyAt(handle);
    return b ? ToGlm(b->rb->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(Handle handle, const glm::vec3& w) {
    Body* b = impl_->BodyAt(handle);
    if (!b || b->kinematic) return;
    // Scaled by the factor for the same reason as in SetVelocity, so a locked axis does not start
    // to spin.
    b->rb->setAngularVelocity(ToBt(w) * b->rb->getAngularFactor());
    b->rb->activate();
}

// The force adds up with others until the next step, which uses it and clears it.
void PhysicsWorld::AddForce(Handle handle, const glm::vec3& force) {
    Body* b = impl_->BodyAt(handle);
    if (!b || b->kinematic) return;
    b->rb->applyCentralForce(ToBt(force));
    b->rb->activate();
}

// Changes the velocity at once by impulse over mass: 6 on a mass of 2 adds 3, before the linear
// factor.
void PhysicsWorld::AddImpulse(Handle handle, const glm::vec3& impulse) {
    Body* b = impl_->BodyAt(handle);
    if (!b || b->kinematic) return;
    b->rb->applyCentralImpulse(ToBt(impulse));
    b->rb->activate();
}

bool PhysicsWorld::IsAwake(Handle handle) const {
    const Body* b = impl_->BodyAt(handle);
    return b && b->rb->isActive();
}

void PhysicsWorld::Sleep(Handle handle) {
    Body* b = impl_->BodyAt(handle);
    if (!b) return;
    // Velocities are cleared first, so the body does not carry on with its old motion when it
    // wakes.
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
    b->rb->setActivationState(ISLAND_SLEEPING);
    impl_->SyncRiders(*b);
}

void PhysicsWorld::WakeUp(Handle handle) {
    Body* b = impl_->BodyAt(handle);
    if (!b) return;
    impl_->Wake(*b);
    impl_->SyncRiders(*b);
}

PhysicsWorld::Handle PhysicsWorld::AddPart(const PartDesc& desc) {
    PhysicsWorldImpl& w = *impl_;
    // An unknown body handle is treated like kNone, and the part then stands by itself in the
    // world.
    Body* body = desc.body != kNone ? w.BodyAt(desc.body) : nullptr;
    auto part = std::make_unique<Part>();
    Part& p = *part;
    p.desc = desc.shape;
    p.scale = desc.scale;
    p.shape = BuildShape(p.desc, p.scale);
    p.body = body;
    p.trigger = desc.trigger;
    p.layer = ValidLayer(desc.layer) ? desc.layer : 0;
    p.user = desc.user;
    p.pose = desc.pose;
    const Handle handle = w.parts.Add(std::move(part));
    p.handle = handle;
    // A solid part on a body gets no collision object; the body's shape is rebuilt to include it.
    if (body && !p.trigger) {
        body->solids.push_back(&p);
        w.RebuildBodyShape(*body);
    } else {
        p.object = std::make_unique<btCollisionObject>();
        p.object->setCollisionShape(p.shape.get());
        p.object->setUserIndex(kPartTag);
        p.object->setUserIndex2(static_cast<int>(p.user));
        p.object->setUserIndex3(p.trigger ? 1 : 0);
        p.object->setUserPointer(&p);
        int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        p.object->setCollisionFlags(flags);
        if (body) {
            // The body is listed only with its first rider, so it appears in ridden once.
            // RemovePart takes it off with the last.
            if (body->riders.empty()) w.ridden.push_back(body);
            body->riders.push_back(&p);
            // On a body the part's pose is relative to it: a part at x = 1 on an unrotated body at
            // x = 4 ends up at x = 5.
            p.object->setWorldTransform(body->rb->getWorldTransform() * ToBt(p.pose));
        } else {
            p.object->setWorldTransform(ToBt(p.pose));
        }
        // The mask argument carries the owning body's handle, 0 for none, rather than layer bits.
        w.world.addCollisionObject(p.object.get(), PhysicsWorldImpl::FilterGroup(p),
                                  body ? static_cast<int>(body->handle) : 0);
        w.WakeStatic(p);
        if (body) {
            w.Wake(*body);
            w.SyncRiders(*body);
        }
    }
    return handle;
}

void PhysicsWorld::RemovePart(Handle handle) {
    PhysicsWorldImpl& w = *impl_;
    Part* p = w.PartAt(handle);
    if (!p) return;
    w.ForgetPart(p);
    if (p->object) w.world.removeCollisionObject(p->object.get());
    if (Body* b = p->body) {
        if (std::erase(b->riders, p) > 0 && b->riders.empty()) std::erase(w.ridden, b);
        // The part has already left solids, so the rebuilt shape no longer includes it. It is
        // freed last, after nothing in the body needs its shape.
        if (std::erase(b->solids, p) > 0) w.RebuildBodyShape(*b);
        w.Wake(*b);
    }
    w.parts.Remove(handle);
}

void PhysicsWorld::SetPartPose(Handle handle, const PhysicsPose& pose) {
    PhysicsWorldImpl& w = *impl_;
    Part* p = w.PartAt(handle);
    if (!p || p->pose == pose) return;
    // Must be read before the new pose overwrites the old one, as it is compared further down.
    const bool wasIdentity = IsIdentity(p->pose);
    p->pose = pose;
    if (p->object) {
        if (p->body) {
            w.SyncRiders(*p->body);
        } else {
            p->object->setWorldTransform(ToBt(pose));
            w.world.updateSingleAabb(p->object.get());
            w.WakeStatic(*p);
        }
        return;
    }
    // A part without its own object is a solid on a body, so body is not null here.
    Body& b = *p->body;
    if (b.compound && p->child >= 0) {
        // Moving the child within the compound avoids rebuilding the whole shape.
        b.compound->updateChildTransform(p->child, ToBt(pose), true);
        w.world.updateSingleAabb(b.rb.get());
        w.Wake(b);
    } else if (wasIdentity != IsIdentity(pose)) {
        // With no compound child to move, only a change to or from the identity pose calls for a
        // new body shape.
        w.RebuildBodyShape(b);
    }
}

void PhysicsWorld::SetPartScale(Handle handle, const glm::vec3& scale) {
    Part* p = impl_->PartAt(handle);
    if (!p || p->scale == scale) return;
    p->scale = scale;
    // Tries to resize the existing shape first; where that is not possible, a new one is built
    // from the unscaled description.
    if (!Rescale(*p->shape, p->desc, scale)) {
        impl_->ReplaceShape(*p, BuildShape(p->desc, scale));
        return;
    }
    impl_->ShapeResized(*p);
}

void PhysicsWorld::SetPartShape(Handle handle, const ShapeDesc& shape, const glm::vec3& scale) {
    Part* p = impl_->PartAt(handle);
    if (!p) return;
    p->desc = shape;
    p->scale = scale;
    // Builds anew without trying Rescale, since the type or the hull points may differ.
    impl_->ReplaceShape(*p, BuildShape(p->desc, scale));
}

void PhysicsWorld::SetPartLayer(Handle handle, int layer) {
    Part* p = impl_->PartAt(handle);
    if (!p || !ValidLayer(layer) || p->layer == layer) return;
    p->layer = layer;
    if (p->object) {
        impl_->Refilter(p->object.get());
    } else {
        // Solids have no filter entry of their own, so their layer counts through the bits of the
        // body.
        impl_->UpdateLayerBits(*p->body);
    }
}

PhysicsWorld::Handle PhysicsWorld::AddFixedJoint(Handle bodyA, Handle bodyB) {
    PhysicsWorldImpl& w = *impl_;
    Body* a = w.BodyAt(bodyA);
    Body* b = bodyB != kNone ? w.BodyAt(bodyB) : nullptr;
    // kNone for bodyB ties A to the world, but a bodyB that is given and not found is refused, as
    // is joining a body to itself.
    if (!a || a == b || (bodyB != kNone && !b)) return kNone;
    const btTransform& ta = a->rb->getWorldTransform();
    // A's pose seen from B, so the joint keeps the present offset: unrotated, with A at x = 5 and
    // B at x = 2, the frame lies at x = 3. Without B it is A's world pose.
    const btTransform frameB = b ? b->rb->getWorldTransform().inverse() * ta : ta;
    auto joint = std::make_unique<Joint>();
    joint->a = a;
    joint->b = b;
    joint->constraint = std::make_unique<btFixedConstraint>(
        *a->rb, b ? *b->rb : btTypedConstraint::getFixedBody(), btTransform::getIdentity(), frameB);
    // The true turns off collisions between the two joined bodies.
    w.world.addConstraint(joint->constraint.get(), true);
    w.Wake(*a);
    if (b) w.Wake(*b);
    return w.joints.Add(std::move(joint));
}

void PhysicsWorld::RemoveJoint(Handle handle) {
    PhysicsWorldImpl& w = *impl_;
    Joint* j = w.JointAt(handle);
    if (!j) return;
    w.world.removeConstraint(j->constraint.get());
    // Bodies asleep while the joint held them must wake, or they would hang in place once it is
    // gone.
    w.Wake(*j->a);
    if (j->b) w.Wake(*j->b);
    w.joints.Remove(handle);
}

int PhysicsWorld::bodyCount() const {
    const auto& items = impl_->bodies.items;
    // Freed slots stay in items for reuse and are subtracted: ten slots with three free make seven
    // bodies.
    return static_cast<int>(items.size() - impl_->bodies.free.size());
}

int PhysicsWorld::partCount() const {
    const auto& items = impl_->parts.items;
    // Counts solids, riders and parts without a body alike, since all share one store.
    return static_cast<int>(items.size() - impl_->parts.free.size());
}

}  // namespace plat

/*
 * Keeps a plat::PhysicsWorld in step with the Rigidbody, Collider and FixedJoint components.
 * Bodies enter the world as soon as they are added; colliders and joints wait as pending until
 * Flush makes their parts, at the next step or query. A fixed step sends changed transforms to the
 * world, steps it, writes moved poses back, then compares contacts with the previous step's and
 * calls the enter and exit handlers. The synced fields hold what the world was last told, so only
 * differences are sent.
 */
#include "engine/PhysicsSystem.h"
#include "engine/SlotList.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/FixedJoint.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rigidbody.h"
#include "platform/PhysicsWorld.h"

#include <algorithm>

namespace eng {
namespace {

// Gives one key for both orders, with the smaller id in the high 32 bits. TrackContacts and
// EndContacts split it again to find the colliders in byId_.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

// Used when a component enters the world, so a bad layer is logged then. The syncs in each step
// test IsValidLayer instead and keep the last good layer, or they would log every step.
int CheckedLayer(const Component* c) {
    const int layer = c->gameObject()->layer();
    if (IsValidLayer(layer)) return layer;
    Log::Error("'{}' is on layer {}, outside 0..{}; physics takes it as layer 0", c->gameObject()->name(), layer,
               kLayerCount - 1);
    return 0;
}

}  // namespace

namespace {

// Where a collider sits: in its body's frame, or in the world when static.
plat::PhysicsPose PoseOf(const Collider* c, const Rigidbody* body, const glm::vec3& scale) {
    // The centre is scaled here because a pose holds only position and rotation: centre (1, 0, 0)
    // under scale 2 lies 2 from the origin. On the body's own object that offset is the whole
    // pose.
    const glm::vec3 offset = c->center() * scale;
    if (body && body->gameObject() == c->gameObject()) return {offset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    const Transform* t = c->transform();
    const glm::quat rotation = t->rotation();
    const glm::vec3 position = t->position() + rotation * offset;
    if (!body) return {position, rotation};
    const Transform* bt = body->transform();
    const glm::quat inverse = glm::inverse(bt->rotation());
    // Undoes the body's transform: for an unturned body at x = 10 and a collider at x = 12 this
    // gives x = 2. Normalizing removes the rounding error of the quaternion product.
    return {inverse * (position - bt->position()), glm::normalize(inverse * rotation)};
}

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<plat::PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() {
    // Scenes are cleared before services die, so nothing should be left; whatever is, forgets
    // this system instead of reaching into a dead world later.
    for (Collider* c : colliders_) {
        c->system_ = nullptr;
        c->part_ = 0;
        c->body_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        b->system_ = nullptr;
        b->handle_ = 0;
        b->colliders_.clear();
    }
    for (FixedJoint* j : joints_) {
        j->system_ = nullptr;
        j->handle_ = 0;
    }
}

PhysicsSystem& PhysicsSystem::Get() { return Engine::Get().Service<PhysicsSystem>(); }

glm::vec3 PhysicsSystem::gravity() const { return world_->gravity(); }

void PhysicsSystem::set_gravity(const glm::vec3& gravity) { world_->SetGravity(gravity); }

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) {
        Log::Error("layer collision {} and {}: layers are 0..{}", a, b, kLayerCount - 1);
        return;
    }
    world_->SetLayersCollide(a, b, collide);
}

bool PhysicsSystem::LayersCollide(int a, int b) const { return world_->LayersCollide(a, b); }

// The order matters. stepDt_ must be set, and not be zero, before SyncBodies, because Drive
// divides by it. Flush gives the syncs parts to work on. EndDrives needs the velocities the solver
// left. Callbacks run last: they may remove bodies, and by then driven_ and sweeping_, which hold
// raw pointers, have been emptied.
void PhysicsSystem::FixedStep(float dt) {
    stepDt_ = dt;
    Flush();
    SyncBodies();
    SyncColliders();
    world_->Step(dt);
    EndDrives();
    WriteBack();
    TrackContacts();
    Deliver();
}

// Enters the world at once, unlike a collider, because Attach and Join need its handle. The
// velocities set here are the ones Remove saved, so a body that leaves and returns keeps its
// speed.
void PhysicsSystem::Add(Rigidbody* b) {
    b->system_ = this;
    b->hasMovePosition_ = b->hasMoveRotation_ = false;  // asked while not live: nothing to sweep from
    b->slot_ = bodies_.size();
    bodies_.push_back(b);
    Transform* t = b->transform();
    b->syncedPosition_ = t->position();
    b->syncedRotation_ = t->rotation();
    b->syncedScale_ = t->lossyScale();
    b->layer_ = CheckedLayer(b);
    b->handle_ = world_->AddBody({{b->syncedPosition_, b->syncedRotation_}, b->mass_, b->kinematic_, b->useGravity_,
                                  b->layer_, b});
    b->ApplyConstraints();
    world_->SetVelocity(b->handle_, b->velocity_);
    world_->SetAngularVelocity(b->handle_, b->angularVelocity_);
    // Colliders below that were static or part of a body further up now belong to this one.
    for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>()) {
        // Takes over the colliders whose nearest live body is now this one; those with another
        // live body in between stay with it. Flush attaches them again.
        if (c->system_ == this && !c->pending_ && OwnerOf(c) == b) {
            Detach(c);
            c->pending_ = true;
        }
    }
    pending_ = true;  // also for joints waiting for this body
}

void PhysicsSystem::Remove(Rigidbody* b) {
    // Joints come off while the body's handle is still valid. They stay in joints_ with handle 0,
    // so a later Flush tries them again.
    for (FixedJoint* j : joints_) {
        if (j->handle_ && (j->bodyA_ == b->handle_ || j->bodyB_ == b->handle_)) Unjoin(j);
    }
    // Its speed is kept for when it comes back. Its parts go with it; its colliders wait for a
    // body further up, or turn static.
    b->velocity_ = world_->Velocity(b->handle_);
    b->angularVelocity_ = world_->AngularVelocity(b->handle_);
    world_->RemoveBody(b->handle_);
    // The fields are reset by hand because Detach would erase from the list being walked and
    // remove parts that have already gone with the body.
    for (Collider* c : b->colliders_) {
        c->part_ = 0;
        c->body_ = nullptr;
        Unloose(c);
        c->pending_ = true;
    }
    b->colliders_.clear();
    SwapRemove(bodies_, b, &Rigidbody::slot_);
    b->system_ = nullptr;
    b->handle_ = 0;
    b->hasMovePosition_ = b->hasMoveRotation_ = false;
    pending_ = true;
}

// Hands out an id and leaves the world part to Attach. Ids start at 1, so id n is found at byId_[n
// - 1], and freed ids are used again before the table grows.
void PhysicsSystem::Add(Collider* c) {
    c->system_ = this;
    if (freeIds_.empty()) {
        byId_.push_back(c);
        c->id_ = static_cast<std::uint32_t>(byId_.size());
    } else {
        c->id_ = freeIds_.back();
        freeIds_.pop_back();
        byId_[c->id_ - 1] = c;
    }
    c->slot_ = colliders_.size();
    colliders_.push_back(c);
    c->pending_ = true;
    pending_ = true;
}

// Contacts must end first: their exits are looked up through byId_, and once the id is free a
// leftover pair would be taken for the next collider to get it.
void PhysicsSystem::Remove(Collider* c) {
    EndContacts(c);
    if (c->part_) Detach(c);
    byId_[c->id_ - 1] = nullptr;
    freeIds_.push_back(c->id_);
    SwapRemove(colliders_, c, &Collider::slot_);
    c->system_ = nullptr;
    c->id_ = 0;
    c->pending_ = false;
}

// Without a part there is nothing to update; Attach reads the current shape later.
void PhysicsSystem::Reshape(Collider* c) {
    if (!c->part_) return;
    plat::ShapeDesc shape;
    c->Describe(shape);
    world_->SetPartShape(c->part_, shape, c->syncedScale_);
}

void PhysicsSystem::Repose(Collider* c) {
    if (!c->part_) return;
    const plat::PhysicsPose pose = PoseOf(c, c->body_, c->syncedScale_);
    c->syncedPosition_ = pose.position;
    c->syncedRotation_ = pose.rotation;
    world_->SetPartPose(c->part_, pose);
}

void PhysicsSystem::Add(FixedJoint* j) {
    j->system_ = this;
    j->slot_ = joints_.size();
    joints_.push_back(j);
    if (!j->gameObject()->GetComponent<Rigidbody>()) {
        Log::Error("FixedJoint on '{}' needs a Rigidbody on the same object", j->gameObject()->name());
    }
    pending_ = true;
}

void PhysicsSystem::Remove(FixedJoint* j) {
    Unjoin(j);
    SwapRemove(joints_, j, &FixedJoint::slot_);
    j->system_ = nullptr;
}

// Starts at the collider's own object, and the first live body on the way up wins; null means
// static. All components are looked at, so a body that is not live does not hide another beside
// it.
Rigidbody* PhysicsSystem::OwnerOf(const Collider* c) {
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->live()) return body;
        }
    }
    return nullptr;
}

// Runs before each step and query, and the flag makes it cheap when nothing has changed. A joint
// that cannot be made yet keeps handle 0 and is tried again when the flag is next set.
void PhysicsSystem::Flush() {
    if (!pending_) return;
    pending_ = false;
    for (Collider* c : colliders_) {
        if (c->pending_) Attach(c);
    }
    for (FixedJoint* j : joints_) {
        if (!j->handle_) Join(j);
    }
}

void PhysicsSystem::Attach(Collider* c) {
    c->pending_ = false;
    Rigidbody* body = OwnerOf(c);
    Transform* t = c->transform();
    c->parent_ = t->parent();
    c->layer_ = CheckedLayer(c);
    c->syncedScale_ = t->lossyScale();
    const plat::PhysicsPose pose = PoseOf(c, body, c->syncedScale_);
    c->syncedPosition_ = pose.position;
    c->syncedRotation_ = pose.rotation;
    plat::PhysicsWorld::PartDesc desc;
    c->Describe(desc.shape);
    desc.scale = c->syncedScale_;
    desc.body = body ? body->handle_ : plat::PhysicsWorld::kNone;
    desc.pose = pose;
    desc.trigger = c->trigger_;
    desc.layer = c->layer_;
    desc.user = c->id_;
    c->part_ = world_->AddPart(desc);
    c->body_ = body;
    if (body) body->colliders_.push_back(c);
    // A static collider, or one on a child object, can move on its own, so SyncColliders checks it
    // in each step. One on the body's own object is kept up to date by SyncBodies.
    if (!body || body->gameObject() != c->gameObject()) {
        c->looseSlot_ = loose_.size();
        loose_.push_back(c);
    }
}

void PhysicsSystem::Detach(Collider* c) {
    world_->RemovePart(c->part_);
    c->part_ = 0;
    if (c->body_) std::erase(c->body_->colliders_, c);
    c->body_ = nullptr;
    Unloose(c);
}

// Fills the gap with the last entry, which avoids a search but changes the order. When c is itself
// the last, it is written over itself and popped, so its slot may be marked not loose only at the
// end.
void PhysicsSystem::Unloose(Collider* c) {
    if (c->looseSlot_ == Collider::kNotLoose) return;
    Collider* last = loose_.back();
    loose_[c->looseSlot_] = last;
    last->looseSlot_ = c->looseSlot_;
    loose_.pop_back();
    c->looseSlot_ = Collider::kNotLoose;
}

void PhysicsSystem::Join(FixedJoint* j) {
    Rigidbody* a = j->gameObject()->GetComponent<Rigidbody>();
    Rigidbody* b = j->connected_.get();
    // hasConnection_ tells a joint to the world from one whose connected body is gone or not live.
    // The second kind waits; without the flag it would pin this body to the world.
    if (!a || !a->live() || (j->hasConnection_ && (!b || !b->live()))) return;
    j->bodyA_ = a->handle_;
    j->bodyB_ = b ? b->handle_ : plat::PhysicsWorld::kNone;
    j->handle_ = world_->AddFixedJoint(j->bodyA_, j->bodyB_);
}

void PhysicsSystem::Unjoin(FixedJoint* j) {
    if (j->handle_) world_->RemoveJoint(j->handle_);
    j->handle_ = 0;
}

void PhysicsSystem::SyncBodies() {
    const std::size_t n = bodies_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each body is three objects apart in memory; ask for the ones ahead early so that
        // their loads overlap instead of queueing.
        if (i + 8 < n) __builtin_prefetch(bodies_[i + 8]);
        // The distances shrink because each load needs the one before it: body 8 is requested at i
        // = 0, its object at i = 4 and its transform at i = 6, ready for use at i = 8.
        if (i + 4 < n) __builtin_prefetch(bodies_[i + 4]->gameObject());
        if (i + 2 < n) __builtin_prefetch(bodies_[i + 2]->gameObject()->transform());
        Rigidbody* b = bodies_[i];
        const GameObject* go = b->gameObject();
        const Transform* t = go->transform();
        // The colliders on the body's own object share its layer and scale.
        const int layer = go->layer();
        const bool relayer = layer != b->layer_ && IsValidLayer(layer);
        const glm::vec3 scale = t->lossyScale();
        if (relayer || scale != b->syncedScale_) {
            if (relayer) {
                b->layer_ = layer;
                world_->SetBodyLayer(b->handle_, layer);
            }
            b->syncedScale_ = scale;
            for (Collider* c : b->colliders_) {
                if (c->gameObject() != go) continue;
                if (c->layer_ != b->layer_) world_->SetPartLayer(c->part_, b->layer_);
                c->layer_ = b->layer_;
                if (c->syncedScale_ == scale) continue;
                // The new scale is stored before Repose, which multiplies the collider's centre by
                // it.
                c->syncedScale_ = scale;
                world_->SetPartScale(c->part_, scale);
                Repose(c);
            }
        }
        if (b->hasMovePosition_ || b->hasMoveRotation_) {
            // A move request wins over an edited transform in this step. A kinematic body gets the
            // target, with the part not asked for kept from the world, and is noted for WriteBack;
            // a dynamic one goes through Drive.
            plat::PhysicsPose pose = world_->BodyPose(b->handle_);
            if (b->kinematic_) {
                if (b->hasMovePosition_) pose.position = b->movePosition_;
                if (b->hasMoveRotation_) pose.rotation = b->moveRotation_;
                world_->SetBodyPose(b->handle_, pose, false);
                sweeping_.push_back(b);
            } else {
                Drive(b, b->hasMovePosition_ ? b->movePosition_ - pose.position : glm::vec3(0.0f),
                      b->hasMoveRotation_ ? b->moveRotation_ * glm::inverse(pose.rotation) : glm::quat(1, 0, 0, 0));
            }
            b->hasMovePosition_ = b->hasMoveRotation_ = false;
            continue;
        }
        // Moved by code since we last wrote it: a kinematic body follows, a dynamic one jumps.
        const glm::vec3 position = t->position();
        const glm::quat rotation = t->rotation();
        if (position == b->syncedPosition_ && rotation == b->syncedRotation_) continue;
        b->syncedPosition_ = position;
        b->syncedRotation_ = rotation;
        world_->SetBodyPose(b->handle_, {position, rotation}, true);
    }
}

// A dynamic body moved by MovePosition or MoveRotation is driven there through the solver: on top
// of its own speed it gets the speed that covers the distance in this step, and the spin that
// covers the turn, so floors and walls still hold it.
void PhysicsSystem::Drive(Rigidbody* b, const glm::vec3& distance, const glm::quat& turn) {
    // Moving 0.1 in a step of 0.02 gives a push of 5. The current spin is saved because the turn
    // replaces it, while the push is added to the velocity.
    Driven d{b, distance / stepDt_, world_->AngularVelocity(b->handle_)};
    const float length = glm::length(distance);
    if (length > 1e-6f) world_->SetVelocity(b->handle_, world_->Velocity(b->handle_) + d.push);
    else d.push = glm::vec3(0.0f);
    const glm::quat q = turn.w < 0.0f ? -turn : turn;  // the short way round
    // w is the cosine of half the angle: 0.7071 gives 2 * 0.785 = 1.571 radians, a quarter turn.
    // The min keeps a w rounded just above 1 from making acos return NaN.
    const float angle = 2.0f * std::acos(std::min(q.w, 1.0f));
    d.turned = angle > 1e-6f;
    if (d.turned) world_->SetAngularVelocity(b->handle_, glm::normalize(glm::vec3(q.x, q.y, q.z)) * (angle / stepDt_));
    if (length > 1e-6f || d.turned) driven_.push_back(d);
}

// Takes the step's push back off, never more than the body still has along it (one that was
// stopped comes to rest, none bounces back), and gives back the spin it had before the turn.
void PhysicsSystem::EndDrives() {
    for (const Driven& d : driven_) {
        if (const float speed = glm::length(d.push); speed > 0.0f) {
            const glm::vec3 dir = d.push / speed;
            const glm::vec3 v = world_->Velocity(d.body->handle_);
            const float along = glm::dot(v, dir);
            // After a push of 5, a body still moving at 7 along it keeps 2, one slowed to 3 loses
            // 3 and stops, and one moving backwards is left alone.
            if (along > 0.0f) world_->SetVelocity(d.body->handle_, v - std::min(along, speed) * dir);
        }
        if (d.turned) world_->SetAngularVelocity(d.body->handle_, d.spin);
    }
    driven_.clear();
}

void PhysicsSystem::SyncColliders() {
    // Colliders on their body's own object went with the body.
    for (std::size_t i = 0; i < loose_.size(); ++i) {
        Collider* c = loose_[i];
        const GameObject* go = c->gameObject();
        const Transform* t = go->transform();
        if (t->parent() != c->parent_) {
            // A new parent may bring a new body; it takes this slot.
            Detach(c);
            Attach(c);
            continue;
        }
        if (const int layer = go->layer(); layer != c->layer_ && IsValidLayer(layer)) {
            c->layer_ = layer;
            world_->SetPartLayer(c->part_, layer);
        }
        const glm::vec3 scale = t->lossyScale();
        if (scale != c->syncedScale_) {
            c->syncedScale_ = scale;
            world_->SetPartScale(c->part_, scale);
        }
        // Worked out after the scale, which shifts the offset. For a collider under a body the
        // pose is relative to that body, so moving both together sends nothing new beyond
        // rounding.
        const plat::PhysicsPose pose = PoseOf(c, c->body_, scale);
        if (pose.position == c->syncedPosition_ && pose.rotation == c->syncedRotation_) continue;
        c->syncedPosition_ = pose.position;
        c->syncedRotation_ = pose.rotation;
        world_->SetPartPose(c->part_, pose);
    }
}

void PhysicsSystem::WriteBack() {
    written_.clear();
    for (const plat::PhysicsWorld::MovedBody& moved : world_->moved()) {
        auto* b = static_cast<Rigidbody*>(moved.user);
        Transform* t = b->gameObject()->transform();
        t->set_position(moved.pose.position);
        t->set_rotation(moved.pose.rotation);
        written_.push_back(b);
    }
    // Kinematic bodies moved by MovePosition give their new pose to the transform too.
    for (Rigidbody* b : sweeping_) {
        const plat::PhysicsPose pose = world_->BodyPose(b->handle_);
        Transform* t = b->gameObject()->transform();
        t->set_position(pose.position);
        t->set_rotation(pose.rotation);
        written_.push_back(b);
    }
    sweeping_.clear();
    // Read back once all are written: a body under another moves with it.
    for (Rigidbody* b : written_) {
        const Transform* t = b->gameObject()->transform();
        // Read from the transform, not from the world's pose, because SyncBodies compares exactly.
        // A rounding difference from passing through a parent would otherwise look like a move
        // made by code.
        b->syncedPosition_ = t->position();
        b->syncedRotation_ = t->rotation();
    }
}

void PhysicsSystem::TrackContacts() {
    ++stamp_;
    std::size_t seen = 0;  // pairs touching in this step
    for (const plat::ContactPair& contact : world_->contacts()) {
        const auto [it, fresh] = pairs_.try_emplace(PairKey(contact.a, contact.b), Pair{stamp_, contact.trigger});
        if (!fresh) {
            // Counts a pair once even if the world lists it twice, since its stamp is current the
            // second time. If seen reaches pairs_.size() none ended; with 6 pairs and 4 seen, the
            // walk below ends 2.
            seen += it->second.stamp != stamp_;
            it->second.stamp = stamp_;
            continue;
        }
        ++seen;
        Queue(contact.trigger ? Callback::TriggerEnter : Callback::CollisionEnter, byId_[contact.a - 1],
              byId_[contact.b - 1]);
    }
    if (seen == pairs_.size()) return;  // none ended
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.stamp == stamp_) {
            ++it;
            continue;
        }
        // The kind stored when the contact began picks the exit, so a trigger enter is answered by
        // a trigger exit.
        Queue(it->second.trigger ? Callback::TriggerExit : Callback::CollisionExit, byId_[(it->first >> 32) - 1],
              byId_[(it->first & 0xffffffffu) - 1]);
        it = pairs_.erase(it);
    }
}

void PhysicsSystem::EndContacts(const Collider* c) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const auto lo = static_cast<std::uint32_t>(it->first >> 32);
        const auto hi = static_cast<std::uint32_t>(it->first & 0xffffffffu);
        if (lo != c->id_ && hi != c->id_) {
            ++it;
            continue;
        }
        Queue(it->second.trigger ? Callback::TriggerExit : Callback::CollisionExit, byId_[lo - 1], byId_[hi - 1]);
        it = pairs_.erase(it);
    }
}

void PhysicsSystem::Queue(Callback callback, Collider* a, Collider* b) { events_.push_back({callback, a, b}); }

namespace {

// Taking the handler as a member pointer lets one loop serve all four events. A null other is
// passed on to the handlers.
void Send(Collider* receiver, Collider* other, void (Component::*callback)(Collider*)) {
    if (!receiver) return;
    GameObject* go = receiver->gameObject();
    // Index loop: a callback may add components.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->isActiveAndEnabled()) (c->*callback)(other);
    }
}

}  // namespace

void PhysicsSystem::Deliver() {
    // Callbacks may end contacts (a collider disabled, an object destroyed); those exits are
    // queued for the next step, so take this batch aside first.
    delivering_.swap(events_);
    for (const Event& e : delivering_) {
        void (Component::*callback)(Collider*) = nullptr;
        switch (e.callback) {
            case Callback::TriggerEnter: callback = &Component::OnTriggerEnter; break;
            case Callback::TriggerExit: callback = &Component::OnTriggerExit; break;
            case Callback::CollisionEnter: callback = &Component::OnCollisionEnter; break;
            case Callback::CollisionExit: callback = &Component::OnCollisionExit; break;
        }
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        Send(a, b, callback);
        Send(b, a, callback);
    }
    delivering_.clear();
}

int PhysicsSystem::OverlapSphere(const glm::vec3& centre, float radius, std::span<Collider*> out, LayerMask mask,
                                 QueryTriggerInteraction triggers) {
    // Brings in colliders added since the last step, but does not sync transforms: one already
    // attached and moved since then is still found at its old place.
    Flush();
    found_.resize(out.size());
    const int n = world_->OverlapSphere(centre, radius, {mask, triggers == QueryTriggerInteraction::Collide}, found_);
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = byId_[found_[static_cast<std::size_t>(i)] - 1];
    return n;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, LayerMask mask,
                                                  QueryTriggerInteraction triggers) {
    Flush();
    world_->RaycastAll(origin, direction, maxDistance, {mask, triggers == QueryTriggerInteraction::Collide}, hits_);
    std::vector<RaycastHit> out;
    // The hits carry collider ids in user and keep the order the world gave them; hits_ is scratch
    // storage reused between calls.
    out.reserve(hits_.size());
    for (const plat::RayHit& h : hits_) out.push_back({byId_[h.user - 1], h.point, h.normal, h.distance});
    return out;
}

bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                            QueryTriggerInteraction triggers, RaycastHit* hit) {
    Flush();
    plat::RayHit h;
    if (!world_->Raycast(origin, direction, maxDistance, {mask, triggers == QueryTriggerInteraction::Collide}, &h)) {
        return false;
    }
    // hit may be null for a yes-or-no test.
    if (hit) *hit = {byId_[h.user - 1], h.point, h.normal, h.distance};
    return true;
}

}  // namespace eng

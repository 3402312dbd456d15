#include "platform/PhysicsWorldImpl.h"

#include <algorithm>

namespace plat {
namespace {

constexpr float kMinSize = 1e-3f;

// Bullet rounds shapes by a margin; keep it well inside small shapes. Boxes keep their size
// under it; hulls grow by it, so theirs stays thin.
float MarginFor(float smallestExtent, float most = 0.04f) { return std::clamp(0.1f * smallestExtent, 1e-4f, most); }
glm::vec3 AbsScale(const glm::vec3& s) { return glm::max(glm::abs(s), glm::vec3(kMinSize)); }
float MaxOf(const glm::vec3& v) { return std::max({v.x, v.y, v.z}); }
float MinOf(const glm::vec3& v) { return std::min({v.x, v.y, v.z}); }

// Bounds half a contact slop wider on each side, so that two shapes' bounds meet while they are
// within a slop. Bullet drops the contact of a compound's child as soon as the child's bounds
// stop overlapping the other shape's; with exact bounds a body resting on its offset shape (a
// sphere whose pivot is at its foot) lost the ground every few steps, fell for a step and was
// kicked back up, which stopped it dead.
template <class Shape>
struct PaddedBounds : Shape {
    using Shape::Shape;
    void getAabb(const btTransform& t, btVector3& lo, btVector3& hi) const override {
        Shape::getAabb(t, lo, hi);
        const btScalar pad = 0.5f * kContactSlop;
        lo -= btVector3(pad, pad, pad);
        hi += btVector3(pad, pad, pad);
    }
};

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& d, const glm::vec3& scale) {
    std::unique_ptr<btCollisionShape> shape;
    switch (d.type) {
        case ShapeType::Box:
            shape = std::make_unique<PaddedBounds<btBoxShape>>(ToBt(glm::max(d.halfExtents, glm::vec3(kMinSize))));
            break;
        case ShapeType::Sphere:
            shape = std::make_unique<PaddedBounds<btSphereShape>>(std::max(d.radius, kMinSize));
            break;
        case ShapeType::Capsule: {
            // Length along the axis by that axis' scale, radius by the larger of the others; a
            // capsule shorter than its two caps is a sphere.
            const glm::vec3 s = AbsScale(scale);
            const int axis = std::clamp(d.axis, 0, 2);
            const float radius = std::max(d.radius, kMinSize) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float length = std::max(0.0f, std::max(d.height, 0.0f) * s[axis] - 2.0f * radius);
            if (axis == 0) {
                shape = std::make_unique<PaddedBounds<btCapsuleShapeX>>(radius, length);
            } else if (axis == 2) {
                shape = std::make_unique<PaddedBounds<btCapsuleShapeZ>>(radius, length);
            } else {
                shape = std::make_unique<PaddedBounds<btCapsuleShape>>(radius, length);
            }
            return shape;
        }
        case ShapeType::Hull: {
            auto hull = std::make_unique<PaddedBounds<btConvexHullShape>>();
            for (const glm::vec3& p : d.points) hull->addPoint(ToBt(p), false);
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();  // keeps only the corners
            shape = std::move(hull);
            break;
        }
    }
    Rescale(*shape, d, scale);
    return shape;
}

bool Rescale(btCollisionShape& shape, const ShapeDesc& d, const glm::vec3& scale) {
    const glm::vec3 s = AbsScale(scale);
    switch (d.type) {
        case ShapeType::Box: {
            shape.setLocalScaling(ToBt(s));
            shape.setMargin(MarginFor(MinOf(glm::max(d.halfExtents, glm::vec3(kMinSize)) * s)));
            return true;
        }
        case ShapeType::Sphere: {
            const float k = MaxOf(s);
            shape.setLocalScaling(btVector3(k, k, k));
            return true;
        }
        case ShapeType::Capsule:
            return false;
        case ShapeType::Hull: {
            auto& hull = static_cast<btConvexHullShape&>(shape);
            hull.setLocalScaling(ToBt(s));
            btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            btVector3 hi = -lo;
            for (int i = 0; i < hull.getNumPoints(); ++i) {
                lo.setMin(hull.getScaledPoint(i));
                hi.setMax(hull.getScaledPoint(i));
            }
            hull.setMargin(MarginFor(std::max(MinOf(ToGlm(hi - lo)), kMinSize), 0.01f));
            hull.recalcLocalAabb();
            return true;
        }
    }
    return false;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const int a = proxy0->m_collisionFilterGroup;
    const int b = proxy1->m_collisionFilterGroup;
    if (!((a | b) & kFilterBody)) return false;                   // two static shapes
    if (proxy0->m_collisionFilterMask != 0 && proxy0->m_collisionFilterMask == proxy1->m_collisionFilterMask) {
        return false;                                               // a body does not meet itself
    }
    if ((a | b) & kFilterNoSolids) return false;
    if (!((a | b) & (kFilterTrigger | kFilterDynamic))) return false;  // nothing would move
    return ((*layerMasks)[static_cast<std::size_t>(a & 31)] & LayerBit(b & 31)) != 0;
}

int PhysicsWorldImpl::FilterGroup(const Body& b) {
    return b.layer | kFilterBody | (b.kinematic ? 0 : kFilterDynamic) | (b.solids.empty() ? kFilterNoSolids : 0);
}

int PhysicsWorldImpl::FilterGroup(const Part& p) {
    return p.layer | (p.trigger ? kFilterTrigger : 0) | (p.body ? kFilterBody : 0);
}

void PhysicsWorldImpl::AddToWorld(Body& b) {
    world.addRigidBody(b.rb.get(), FilterGroup(b), static_cast<int>(b.handle));
}

PhysicsWorldImpl::PhysicsWorldImpl() {
    layerMasks.fill(0xffffffffu);
    filter.layerMasks = &layerMasks;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(gravity));
    // Sleeping and static objects keep their boxes; whoever moves one updates it.
    world.setForceUpdateAllAabbs(false);
}

Part* PhysicsWorldImpl::PartOf(const btCollisionObject* o, int child) {
    if (o->getUserIndex() == kPartTag) return static_cast<Part*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyTag) return nullptr;
    const auto* b = static_cast<const Body*>(o->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (!b->compound) return b->solids.front();
    if (child < 0 || child >= static_cast<int>(b->solids.size())) return nullptr;
    return b->solids[static_cast<std::size_t>(child)];
}

bool PhysicsWorldImpl::Hits(const Part& p, const QueryFilter& f) {
    return (LayerBit(p.layer) & f.layerMask) != 0 && (!p.trigger || f.triggers);
}

bool PhysicsWorldImpl::MayHit(const btCollisionObject* o, const QueryFilter& f) {
    if (o->getUserIndex() == kBodyTag) {
        return (static_cast<const Body*>(o->getUserPointer())->solidLayers & f.layerMask) != 0;
    }
    if (o->getUserIndex() == kPartTag) return Hits(*static_cast<const Part*>(o->getUserPointer()), f);
    return false;
}

void PhysicsWorldImpl::ApplyGravity(Body& b) {
    b.rb->setGravity(b.useGravity && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorldImpl::UpdateMass(Body& b) {
    btRigidBody& rb = *b.rb;
    if (b.kinematic) {
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // Without solids, the inertia of a unit cube.
        btVector3 inertia(b.mass / 6.0f, b.mass / 6.0f, b.mass / 6.0f);
        if (!b.solids.empty()) rb.getCollisionShape()->calculateLocalInertia(b.mass, inertia);
        rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(b.mass, inertia);
    }
    rb.updateInertiaTensor();
    ApplyGravity(b);
}

void PhysicsWorldImpl::UpdateLayerBits(Body& b) {
    b.solidLayers = 0;
    for (const Part* p : b.solids) b.solidLayers |= LayerBit(p->layer);
}

void PhysicsWorldImpl::RebuildBodyShape(Body& b) {
    btRigidBody& rb = *b.rb;
    world.removeRigidBody(&rb);
    const std::unique_ptr<btCompoundShape> old = std::move(b.compound);
    for (Part* p : b.solids) p->child = -1;
    if (b.solids.empty()) {
        rb.setCollisionShape(&empty);
    } else if (b.solids.size() == 1 && IsIdentity(b.solids.front()->pose)) {
        // The common unit: one shape at the body's origin needs no compound around it.
        rb.setCollisionShape(b.solids.front()->shape.get());
    } else {
        b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            b.compound->addChildShape(ToBt(b.solids[i]->pose), b.solids[i]->shape.get());
            b.solids[i]->child = static_cast<int>(i);
        }
        rb.setCollisionShape(b.compound.get());
    }
    UpdateLayerBits(b);
    UpdateMass(b);
    AddToWorld(b);
    rb.setUserIndex2(b.solids.size() == 1 && !b.compound ? static_cast<int>(b.solids.front()->user) : -1);
    MarkMoved(b);
}

void PhysicsWorldImpl::ReplaceShape(Part& p, std::unique_ptr<btCollisionShape> shape) {
    const std::unique_ptr<btCollisionShape> old = std::move(p.shape);
    p.shape = std::move(shape);
    if (!p.object) {
        RebuildBodyShape(*p.body);
        return;
    }
    p.object->setCollisionShape(p.shape.get());
    Refilter(p.object.get());  // the pairs' algorithms were made for the old shape
    world.updateSingleAabb(p.object.get());
}

void PhysicsWorldImpl::ShapeResized(Part& p) {
    if (p.object) {
        world.updateSingleAabb(p.object.get());
        if (p.body) {
            Wake(*p.body);
            SyncRiders(*p.body);
        } else {
            WakeStatic(p);
        }
        return;
    }
    Body& b = *p.body;
    if (b.compound && p.child >= 0) b.compound->updateChildTransform(p.child, ToBt(p.pose), true);
    UpdateMass(b);
    world.updateSingleAabb(b.rb.get());
    MarkMoved(b);
}

void PhysicsWorldImpl::SyncRiders(Body& b, bool always) {
    const bool awake = b.rb->isActive();
    for (Part* r : b.riders) {
        r->object->setActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
        if (!awake && !always) continue;
        r->object->setWorldTransform(b.rb->getWorldTransform() * ToBt(r->pose));
        world.updateSingleAabb(r->object.get());
    }
}

void PhysicsWorldImpl::WakeStatic(Part& p) {
    if (p.body) return;
    p.object->setActivationState(ACTIVE_TAG);
    if (std::find(wokenStatics.begin(), wokenStatics.end(), &p) == wokenStatics.end()) wokenStatics.push_back(&p);
}

void PhysicsWorldImpl::Wake(Body& b) {
    b.rb->activate(true);
    if (b.kinematic && !b.listed) {
        b.listed = true;
        awakeKinematic.push_back(&b);
    }
}

void PhysicsWorldImpl::MarkMoved(Body& b) {
    Wake(b);
    b.moved = true;
}

void PhysicsWorldImpl::Refilter(btCollisionObject* o) {
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (o->getUserIndex() == kBodyTag) {
        proxy->m_collisionFilterGroup = FilterGroup(*static_cast<const Body*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kPartTag) {
        proxy->m_collisionFilterGroup = FilterGroup(*static_cast<const Part*>(o->getUserPointer()));
    }
    world.refreshBroadphaseProxy(o);
    if (o->getUserIndex() == kBodyTag) {
        MarkMoved(*static_cast<Body*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kPartTag) {
        auto* p = static_cast<Part*>(o->getUserPointer());
        if (p->body) {
            Wake(*p->body);
            SyncRiders(*p->body);
        } else {
            WakeStatic(*p);
        }
    }
}

btTransform PhysicsWorldImpl::WorldTransformOf(const Part& p) {
    if (p.object) return p.object->getWorldTransform();
    const btTransform& body = p.body->rb->getWorldTransform();
    return p.body->compound ? body * ToBt(p.pose) : body;
}

bool PhysicsWorldImpl::Near(const Part& a, const Part& b) {
    btVector3 loA, hiA, loB, hiB;
    // The shapes' bounds are padded: they meet while the shapes are within a slop.
    a.shape->getAabb(WorldTransformOf(a), loA, hiA);
    b.shape->getAabb(WorldTransformOf(b), loB, hiB);
    return TestAabbAgainstAabb2(loA, hiA, loB, hiB);
}

void PhysicsWorldImpl::CollectContacts(std::vector<ContactPair>& out) {
    out.clear();
    heldNow.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        // Objects of one part carry its id; only compounds need the child's.
        const btManifoldPoint& first = m->getContactPoint(0);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        ContactPair pair{static_cast<std::uint32_t>(o0->getUserIndex2()),
                         static_cast<std::uint32_t>(o1->getUserIndex2()),
                         o0->getUserIndex3() != 0 || o1->getUserIndex3() != 0};
        if (o0->getUserIndex2() < 0 || o1->getUserIndex2() < 0) {
            Part* a = PartOf(o0, first.m_index0);
            Part* b = PartOf(o1, first.m_index1);
            if (!a || !b) continue;
            pair.a = a->user;
            pair.b = b->user;
            if (!pair.trigger) heldNow.push_back({a, b});
        }
        if (pair.trigger) {
            // Solids keep contacts a little apart so that resting does not flicker; a trigger
            // counts only what really overlaps it.
            bool overlap = false;
            for (int k = 0; k < count && !overlap; ++k) overlap = m->getContactPoint(k).getDistance() <= 0.0f;
            if (!overlap) continue;
        }
        out.push_back(pair);
    }
    // Bullet drops a compound part's contacts as soon as its box leaves the other's, where a
    // single shape keeps them within a slop; hold those pairs while they are that near.
    const std::size_t fresh = heldNow.size();
    for (const HeldPair& h : held) {
        const auto end = heldNow.begin() + static_cast<std::ptrdiff_t>(fresh);
        if (std::find(heldNow.begin(), end, h) != end || !Near(*h.a, *h.b)) continue;
        heldNow.push_back(h);
        out.push_back({h.a->user, h.b->user, false});
    }
    held.swap(heldNow);
}

void PhysicsWorldImpl::ForgetPart(const Part* p) {
    std::erase(wokenStatics, p);
    std::erase_if(held, [p](const HeldPair& h) { return h.a == p || h.b == p; });
}

}  // namespace plat

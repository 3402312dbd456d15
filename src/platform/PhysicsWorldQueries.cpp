// Sphere and ray queries of PhysicsWorld.
#include "platform/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// Rays of unlimited length stop here; far beyond any map.
constexpr float kLongestRay = 1e5f;

// Everything whose box meets the query's box and that the filter lets through.
struct Candidates : btBroadphaseAabbCallback {
    // Both pointers are borrowed and must be set before the broadphase walk starts, since process
    // uses them unchecked.
    const QueryFilter* filter = nullptr;
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A coarse test: a body passes when any of its solids lies on a wanted layer, so callers
        // still check each part with Hits.
        if (PhysicsWorldImpl::MayHit(o, *filter)) out->push_back(o);
        return true;
    }
};

// Keeps the smallest distance GJK reports, negative when the shapes penetrate. With no report it
// stays huge, which reads as not meeting.
struct Depth : btDiscreteCollisionDetectorInterface::Result {
    float distance = BT_LARGE_FLOAT;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        distance = std::min(distance, static_cast<float>(depth));
    }
};

// Whether a sphere meets a shape placed at t: exact for spheres, boxes and capsules, by GJK for
// anything else convex.
bool SphereMeets(const btVector3& centre, btSphereShape& sphere, const btCollisionShape& shape,
                 const btTransform& t) {
    const btScalar r = sphere.getRadius();
    // In the shape's own frame the box and capsule tests become axis-aligned. Scale is not in t
    // but in the shape's local scaling, which the size getters below already include.
    const btVector3 local = t.invXform(centre);
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = r + static_cast<const btSphereShape&>(shape).getRadius();
            return local.length2() <= reach * reach;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            // Clamping the centre to the box gives the nearest point of the box. With half extents
            // of 1 and a centre at (1.5, 0, 0), that is (1, 0, 0), so a radius of 0.5 just
            // touches. A centre inside is its own nearest point and always meets.
            btVector3 nearest = local;
            nearest.setMax(-half);
            nearest.setMin(half);
            return (local - nearest).length2() <= r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const int axis = capsule.getUpAxis();
            // The half height leaves out the caps, so this is the nearest point on the capsule's
            // inner segment; a capsule of zero length is tested as a sphere.
            btVector3 nearest(0, 0, 0);
            nearest[axis] = btClamped(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            const btScalar reach = r + capsule.getRadius();
            return (local - nearest).length2() <= reach * reach;
        }
        default: {
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver depthSolver;
            btGjkPairDetector gjk(&sphere, static_cast<const btConvexShape*>(&shape), &simplex, &depthSolver);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA.setIdentity();
            input.m_transformA.setOrigin(centre);
            input.m_transformB = t;
            Depth result;
            gjk.getClosestPoints(input, result, nullptr);
            return result.distance <= 0.0f;
        }
    }
}

// Serves both ray queries: with all set it gathers every part into hits, otherwise it narrows down
// to the nearest one in best.
struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    float length = 0.0f;
    bool all = false;
    std::uint32_t stamp = 0;
    std::vector<RayHit>* hits = nullptr;
    RayHit best;

    // Replaces Bullet's own group and mask test, which would misread proxies whose mask holds a
    // body handle.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorldImpl::MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index as the triangle index; a plain shape has
        // no shape info, and PartOf then ignores the child.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Part* p = PhysicsWorldImpl::PartOf(r.m_collisionObject, child);
        // Returning the fraction unchanged lets the ray pass through an unwanted part without
        // hiding what lies behind it.
        if (!p || !PhysicsWorldImpl::Hits(*p, filter)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The point stays zero here; the caller fills it in from the distance. A fraction of 0.25
        // on a ray of length 40 gives a distance of 10.
        RayHit hit{p->user, glm::vec3(0.0f), ToGlm(normal), r.m_hitFraction * length};
        if (all) {
            // The stamp marks parts already reported by this query, so each is listed once without
            // searching hits.
            if (p->queryStamp != stamp) {
                p->queryStamp = stamp;
                hits->push_back(hit);
            }
            return m_closestHitFraction;  // keep looking past it
        }
        // hasHit() looks at this object, so it must be set for Raycast to see a hit. The smaller
        // fraction then makes Bullet skip anything farther.
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        best = hit;
        return r.m_hitFraction;
    }
};

}  // namespace

// The broadphase gathers objects by bounding box, then each part is tested against the sphere
// itself. The sphere shape and candidate list are shared by the world, so calls on one world must
// not overlap. Results come in no particular order.
int PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, const QueryFilter& filter,
                                std::span<std::uint32_t> out) {
    PhysicsWorldImpl& w = *impl_;
    // Written as a negation so that a NaN radius is turned away too.
    if (out.empty() || !(radius > 0.0f)) return 0;
    w.querySphere.setUnscaledRadius(radius);
    const btVector3 c = ToBt(centre);
    const btVector3 reach(radius, radius, radius);
    w.candidates.clear();
    Candidates candidates;
    candidates.filter = &filter;
    candidates.out = &w.candidates;
    w.broadphase.aabbTest(c - reach, c + reach, candidates);
    std::size_t count = 0;
    auto consider = [&](const Part& p, const btTransform& t) {
        if (count < out.size() && PhysicsWorldImpl::Hits(p, filter) && SphereMeets(c, w.querySphere, *p.shape, t)) {
            out[count++] = p.user;
        }
    };
    for (const btCollisionObject* o : w.candidates) {
        if (count == out.size()) break;
        if (o->getUserIndex() == kPartTag) {
            consider(*static_cast<const Part*>(o->getUserPointer()), o->getWorldTransform());
            continue;
        }
        // MayHit lets through only tagged objects, so what is not a part is a body.
        const auto* b = static_cast<const Body*>(o->getUserPointer());
        for (const Part* p : b->solids) {
            // Without a compound the single solid sits at the body's origin, and the body's
            // transform is already the part's.
            consider(*p, b->compound ? o->getWorldTransform() * ToBt(p->pose) : o->getWorldTransform());
        }
    }
    return static_cast<int>(count);
}

void PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              const QueryFilter& filter, std::vector<RayHit>& out) {
    out.clear();
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return;
    const glm::vec3 dir = direction / len;
    RayCallback cb;
    cb.filter = filter;
    // The cap also keeps an infinite maxDistance from producing infinite end points and distances.
    cb.length = std::min(maxDistance, kLongestRay);
    cb.all = true;
    // Raised before use, so the first query has stamp 1 and differs from the 0 of a new part.
    cb.stamp = ++impl_->queryStamp;
    cb.hits = &out;
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * cb.length), cb);
    for (RayHit& h : out) h.point = origin + dir * h.distance;
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

// On a miss hit is left untouched; it may be null when only the answer matters.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           const QueryFilter& filter, RayHit* hit) {
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return false;
    const glm::vec3 dir = direction / len;
    RayCallback cb;
    cb.filter = filter;
    cb.length = std::min(maxDistance, kLongestRay);
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * cb.length), cb);
    if (!cb.hasHit()) return false;
    if (hit) {
        *hit = cb.best;
        hit->point = origin + dir * hit->distance;
    }
    return true;
}

}  // namespace plat

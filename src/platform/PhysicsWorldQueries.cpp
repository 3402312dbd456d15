// Sphere and ray queries of PhysicsWorld.
#include "platform/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// Rays of unlimited length stop here; far beyond any map.
constexpr float kLongestRay = 1e5f;

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    QueryFilter filter;
    std::span<std::uint32_t> out;
    int count = 0;
    std::uint32_t stamp = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return count < static_cast<int>(out.size()) &&
               PhysicsWorldImpl::MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0.0f || count >= static_cast<int>(out.size())) return 0;
        const bool first = w0->getCollisionObject() != probe;
        Part* p = PhysicsWorldImpl::PartOf(first ? w0->getCollisionObject() : w1->getCollisionObject(),
                                             first ? index0 : index1);
        if (!p || p->queryStamp == stamp || !PhysicsWorldImpl::Hits(*p, filter)) return 0;
        p->queryStamp = stamp;
        out[static_cast<std::size_t>(count++)] = p->user;
        return 0;
    }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    float length = 0.0f;
    bool all = false;
    std::uint32_t stamp = 0;
    std::vector<RayHit>* hits = nullptr;
    RayHit best;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorldImpl::MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Part* p = PhysicsWorldImpl::PartOf(r.m_collisionObject, child);
        if (!p || !PhysicsWorldImpl::Hits(*p, filter)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RayHit hit{p->user, glm::vec3(0.0f), ToGlm(normal), r.m_hitFraction * length};
        if (all) {
            if (p->queryStamp != stamp) {
                p->queryStamp = stamp;
                hits->push_back(hit);
            }
            return m_closestHitFraction;  // keep looking past it
        }
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        best = hit;
        return r.m_hitFraction;
    }
};

}  // namespace

int PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, const QueryFilter& filter,
                                std::span<std::uint32_t> out) {
    PhysicsWorldImpl& w = *impl_;
    if (out.empty() || !(radius > 0.0f)) return 0;
    w.querySphere.setUnscaledRadius(radius);
    w.queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    OverlapCallback cb;
    cb.probe = &w.queryObject;
    cb.filter = filter;
    cb.out = out;
    cb.stamp = ++w.queryStamp;
    w.world.contactTest(&w.queryObject, cb);
    return cb.count;
}

void PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              const QueryFilter& filter, std::vector<RayHit>& out) {
    out.clear();
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return;
    const glm::vec3 dir = direction / len;
    RayCallback cb;
    cb.filter = filter;
    cb.length = std::min(maxDistance, kLongestRay);
    cb.all = true;
    cb.stamp = ++impl_->queryStamp;
    cb.hits = &out;
    impl_->world.rayTest(ToBt(origin), ToBt(origin + dir * cb.length), cb);
    for (RayHit& h : out) h.point = origin + dir * h.distance;
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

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

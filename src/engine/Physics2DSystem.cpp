/*
 * Steps the 2D bodies and turns overlapping triggers into enter and exit callbacks. Bodies and
 * colliders register by raw pointer through Add and Remove, and each collider remembers the
 * nearest live body at or above it. A fixed step moves the bodies, compares the touching pairs
 * with those kept in pairs_ from earlier steps, queues the differences in events_ and then
 * delivers them. Removing a collider queues its exits as well.
 */
#include "engine/Physics2DSystem.h"
#include "engine/SlotList.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"
#include "engine/Transform.h"

#include <algorithm>

namespace eng {

namespace {

// The smaller id goes in the high half, so (7, 3) and (3, 7) share the key 3 << 32 | 7.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}

// Null is checked for the receiver alone; other reaches the handlers as it is, null included.
void Send(Collider2D* receiver, Collider2D* other, bool enter) {
    if (!receiver) return;
    GameObject* go = receiver->gameObject();
    // Index loop: a callback may add components.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (enter) {
            c->OnTriggerEnter2D(other);
        } else {
            c->OnTriggerExit2D(other);
        }
    }
}

}  // namespace

Physics2DSystem::~Physics2DSystem() {
    for (Rigidbody2D* b : bodies_) b->system_ = nullptr;
    for (Collider2D* c : colliders_) c->system_ = nullptr;
}

Physics2DSystem& Physics2DSystem::Get() { return Engine::Get().Service<Physics2DSystem>(); }

void Physics2DSystem::Add(Rigidbody2D* b) {
    b->system_ = this;
    b->slot_ = bodies_.size();
    bodies_.push_back(b);
    rebind_ = true;
}

void Physics2DSystem::Remove(Rigidbody2D* b) {
    SwapRemove(bodies_, b, &Rigidbody2D::slot_);
    b->system_ = nullptr;
    // Cleared at once so that no collider points to a body that has left; Rebind then looks for
    // one further up.
    for (Collider2D* c : colliders_) {
        if (c->body_ == b) c->body_ = nullptr;
    }
    rebind_ = true;
}

void Physics2DSystem::Add(Collider2D* c) {
    c->system_ = this;
    // Removal does not hand ids back, so a collider that returns gets new pair keys.
    c->id_ = nextId_++;
    c->slot_ = colliders_.size();
    c->body_ = OwnerOf(c);
    colliders_.push_back(c);
}

void Physics2DSystem::Remove(Collider2D* c) {
    SwapRemove(colliders_, c, &Collider2D::slot_);
    c->system_ = nullptr;
    c->body_ = nullptr;
    // Its contacts end; the exits go out with the next step's.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const auto lo = static_cast<std::uint32_t>(it->first >> 32);
        const auto hi = static_cast<std::uint32_t>(it->first & 0xffffffffu);
        if (lo != c->id_ && hi != c->id_) {
            ++it;
            continue;
        }
        events_.push_back({false, it->second.a, it->second.b});
        it = pairs_.erase(it);
    }
}

Rigidbody2D* Physics2DSystem::OwnerOf(const Collider2D* c) {
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        auto* body = t->gameObject()->GetComponent<Rigidbody2D>();
        // A body that is not registered is passed over and the search goes on upwards.
        if (body && body->system_) return body;
    }
    return nullptr;
}

void Physics2DSystem::Rebind() {
    rebind_ = false;
    for (Collider2D* c : colliders_) c->body_ = OwnerOf(c);
}

void Physics2DSystem::FixedStep(float dt) {
    // Must come before TrackContacts, whose pair filter compares body_.
    if (rebind_) Rebind();
    for (Rigidbody2D* b : bodies_) b->Step(gravity_, dt);
    TrackContacts();
    Deliver();
}

// Pairs touching now get the new stamp; those left with an old one have ended. With no trigger
// present the search is skipped and the remaining pairs all end.
void Physics2DSystem::TrackContacts() {
    ++stamp_;
    const std::size_t n = colliders_.size();
    const bool anyTrigger = std::any_of(colliders_.begin(), colliders_.end(), [](const Collider2D* c) { return c->trigger_; });
    if (anyTrigger) {
        shapes_.resize(n);
        order_.resize(n);
        bounds_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            shapes_[i] = colliders_[i]->WorldShape();
            bounds_[i] = shapes_[i].Bounds();
            order_[i] = i;
        }
        // Sweep along x: only shapes whose boxes share x can meet.
        std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) { return bounds_[a].x < bounds_[b].x; });
        for (std::size_t oi = 0; oi < n; ++oi) {
            const std::size_t i = order_[oi];
            const Rect& bi = bounds_[i];
            // Left edges are sorted, so the first one past this right edge ends the search: for a
            // box from 0 to 2, lefts at 1 and 2 are tested and 3 stops it.
            for (std::size_t oj = oi + 1; oj < n && bounds_[order_[oj]].x <= bi.max().x; ++oj) {
                const std::size_t j = order_[oj];
                Collider2D* a = colliders_[i];
                Collider2D* b = colliders_[j];
                if (!a->trigger_ && !b->trigger_) continue;
                // Two colliders without a body are both static and report nothing. Past this line,
                // equal body_ values mean a real shared body, not two nulls.
                if (!a->body_ && !b->body_) continue;
                if (a->body_ == b->body_) continue;  // parts of one body
                const Rect& bj = bounds_[j];
                if (bj.y > bi.max().y || bi.y > bj.max().y) continue;
                if (!shapes_[i].Overlaps(shapes_[j])) continue;
                // A pair already known is left in place and only gets the new stamp, so enter is
                // queued once per contact.
                auto [it, fresh] = pairs_.try_emplace(PairKey(a->id_, b->id_));
                it->second.stamp = stamp_;
                if (fresh) {
                    it->second.a = a;
                    it->second.b = b;
                    events_.push_back({true, a, b});
                }
            }
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.stamp == stamp_) {
            ++it;
            continue;
        }
        events_.push_back({false, it->second.a, it->second.b});
        it = pairs_.erase(it);
    }
}

void Physics2DSystem::Deliver() {
    // Callbacks may end contacts; those exits wait for the next step.
    delivering_.swap(events_);
    for (const Event& e : delivering_) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        Send(a, b, e.enter);
        Send(b, a, e.enter);
    }
    delivering_.clear();
}

std::vector<Collider2D*> Physics2DSystem::Overlap(const Collider2D::Shape& shape, LayerMask mask) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_) {
        if ((LayerBit(c->gameObject()->layer()) & mask) == 0) continue;
        if (shape.Overlaps(c->WorldShape())) out.push_back(c);
    }
    return out;
}

}  // namespace eng

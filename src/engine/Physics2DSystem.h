#pragma once
#include "engine/Collider2D.h"
#include "engine/LayerMask.h"
#include "engine/Ref.h"
#include "engine/System.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class Rigidbody2D;

// The engine's 2D service (Engine::Service): in each fixed step it moves the 2D bodies, then
// finds which trigger pairs began or ended and tells the components of both objects, before
// Update. Shapes are read from the transforms whenever they are needed, so a moved object is
// seen at once by queries and at the next step by contacts.
class Physics2DSystem final : public System {
public:
    Physics2DSystem() = default;
    ~Physics2DSystem() override;
    Physics2DSystem(const Physics2DSystem&) = delete;
    Physics2DSystem& operator=(const Physics2DSystem&) = delete;

    // The current engine's.
    static Physics2DSystem& Get();

    void FixedStep(float dt) override;

    const glm::vec2& gravity() const { return gravity_; }
    void set_gravity(const glm::vec2& gravity) { gravity_ = gravity; }

    // Live colliders on the mask's layers that overlap the shape, each once.
    std::vector<Collider2D*> Overlap(const Collider2D::Shape& shape, LayerMask mask) const;

    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t contactCount() const { return pairs_.size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::uint32_t stamp = 0;
    };
    struct Event {
        bool enter = false;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };

    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    static Rigidbody2D* OwnerOf(const Collider2D* c);

    void Rebind();
    void TrackContacts();
    void Deliver();

    glm::vec2 gravity_{0.0f, -9.81f};
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::uint32_t nextId_ = 1;
    bool rebind_ = false;  // bodies came or went: colliders look for theirs again
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::uint32_t stamp_ = 0;
    std::vector<Event> events_;
    std::vector<Event> delivering_;
    std::vector<Collider2D::Shape> shapes_;  // scratch, by slot
    std::vector<Rect> bounds_;               // scratch, by slot
    std::vector<std::size_t> order_;         // scratch: slots by the left edge of their bounds
};

}  // namespace eng

#pragma once
#include "EngineFixture.h"

#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/PhysicsSystem.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"

#include <string>
#include <vector>

// Records the contact callbacks its object receives, as "trigger+other", "collision-other"...
class ContactLog : public eng::Component {
public:
    std::vector<std::string> events;
    void OnTriggerEnter(eng::Collider* other) override { Note("trigger+", other); }
    void OnTriggerExit(eng::Collider* other) override { Note("trigger-", other); }
    void OnCollisionEnter(eng::Collider* other) override { Note("collision+", other); }
    void OnCollisionExit(eng::Collider* other) override { Note("collision-", other); }
    std::vector<std::string> Take() {
        auto out = std::move(events);
        events.clear();
        return out;
    }

private:
    void Note(const char* what, eng::Collider* other) {
        events.push_back(what + (other ? other->gameObject()->name() : std::string("null")));
    }
};

enum class BodyKind { None, Kinematic, Dynamic };

using Strings = std::vector<std::string>;

// An engine whose frames are one physics step each (0.02 s).
class PhysicsTest : public EngineTest {
public:
    void Steps(int n) { Frames(n, 0.02); }

    // An object at position with a collider of type C (a unit box or a sphere of radius 0.5),
    // a body of the given kind and a ContactLog.
    template <class C = eng::BoxCollider>
    eng::GameObject* Make(const std::string& name, const glm::vec3& position, BodyKind kind = BodyKind::None,
                          bool trigger = false, int layer = 0) {
        auto* go = eng::GameObject::Create(name);
        go->set_layer(layer);
        go->transform()->set_position(position);
        go->AddComponent<C>()->set_isTrigger(trigger);
        if (kind != BodyKind::None) go->AddComponent<eng::Rigidbody>()->set_isKinematic(kind == BodyKind::Kinematic);
        go->AddComponent<ContactLog>();
        return go;
    }
    static ContactLog* Log(eng::GameObject* go) { return go->GetComponent<ContactLog>(); }
    static eng::Rigidbody* Body(eng::GameObject* go) { return go->GetComponent<eng::Rigidbody>(); }
    // A static floor whose top is at y = 0.
    eng::GameObject* Floor() {
        auto* floor = eng::GameObject::Create("floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->set_size({100, 1, 100});
        return floor;
    }
};

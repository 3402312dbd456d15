#pragma once
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class Routine;
class RoutineTask;
class Collider;
class Collider2D;
class CloneMap;

// Handle of a started routine; StopRoutine takes it. Zero is "none".
using RoutineId = std::uint64_t;

// A behaviour attached to a game object. Override the callbacks you need; the engine calls them
// only while the component is enabled and its object is active in the hierarchy (Awake excepted:
// it runs once, the first time the object is active).
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const { return liveState_; }

    // Starts a routine on this component: it runs at once up to its first wait. Nothing starts
    // (and 0 is returned) while the component is not active and enabled.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(Collider* /*other*/) {}
    virtual void OnCollisionExit(Collider* /*other*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // After Instantiate copied this component: point references into the template at the copies.
    virtual void OnInstantiated(const CloneMap& /*map*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    // Brings the enable callbacks in line with enabled, active-in-hierarchy and destroyed.
    void SyncLiveState();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool liveState_ = false;          // OnEnable called without a matching OnDisable
    bool dying_ = false;              // being destroyed: no more callbacks but OnDestroy
    std::int32_t liveSlot_ = -1;      // index in the engine's list of live components
    std::vector<RoutineTask*> routines_;
};

}  // namespace eng

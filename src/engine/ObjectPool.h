#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Transform;

// Reuses copies of named templates, placed on a pool root such as "Pool_OBJ" or "Pool_Effect".
// Pooled instances wait inactive under the pool's transform and keep the template's local pose.
//
// Lifetime: instances under the pool's transform (pooled ones, and spawned ones without a parent)
// go with the pool object. Instances spawned under another parent belong to that parent once the
// pool is gone: they are left alone, never destroyed behind the caller's back.
class ObjectPool : public Component {
public:
    ObjectPool() = default;
    // A copy (the pool root instantiated from a template) gets the template list, not the instances.
    ObjectPool(const ObjectPool& other);
    ~ObjectPool() override;

    // Adds a template under name and, once the pool is awake, preloads that many pooled instances
    // (a pool inside a template preloads when its live copy wakes). False for a null template or a
    // name already taken.
    bool AddTemplate(std::string name, const GameObject* tpl, int preload = 0);
    bool Has(std::string_view name) const;

    // A pooled instance of name (a new copy when none waits), moved under parent (the pool's
    // transform when null) with the template's local pose, then activated: Awake on first use,
    // OnEnable on every spawn. Null, logged, for an unknown name or a template that is gone.
    GameObject* Spawn(std::string_view name, Transform* parent = nullptr);
    // Deactivates a spawned instance and moves it back under the pool with the template's local
    // pose. Instances of other pools or none are logged and left untouched.
    void Despawn(GameObject* instance);
    void DespawnAll();
    bool IsSpawned(const GameObject* instance) const;

    int spawnedCount(std::string_view name) const;
    int availableCount(std::string_view name) const;

    void Awake() override;
    void OnInstantiated(const CloneMap& map) override;

private:
    struct Kind {
        Ref<const GameObject> tpl;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        int preload = 0;
        std::vector<Ref<GameObject>> available;
        std::vector<Ref<GameObject>> spawned;
    };

    // Instances that were destroyed (or are about to be) leave the lists for good.
    static bool Gone(const Ref<GameObject>& ref);
    static void Prune(Kind& kind);
    static int CountAlive(const std::vector<Ref<GameObject>>& list);
    Kind* FindKind(std::string_view name);
    const Kind* FindKind(std::string_view name) const;
    // A new inactive copy under the pool; it wakes only when spawned.
    GameObject* MakeInstance(std::string_view name, Kind& kind);
    void Preload(std::string_view name, Kind& kind, int count);
    void ParkUnderPool(Kind& kind, GameObject* instance);
    std::string Label() const;

    std::map<std::string, Kind, std::less<>> kinds_;
    // A storage-scene root where copies are made, so they are not live before they are parked.
    Ref<GameObject> staging_;
    bool awake_ = false;
};

}  // namespace eng

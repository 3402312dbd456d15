#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <string_view>

// What the pool front-ends (Pool_OBJ, Pool_Effect, Pool_Sound, VFX) share. Each front-end type has
// its own static state, so any code can spawn without a reference: taken from the front-end's own
// object when it wakes, dropped when that object is destroyed. A front-end that is gone hands out
// nothing.
template <class Front>
class PoolFront : public eng::Component {
public:
    inline static eng::Ref<eng::ObjectPool> pool;
    inline static eng::Ref<eng::Transform> Tra;
    inline static bool IsDestroy = false;

    // Back under the pool root, inactive. An object this pool did not hand out (its pool is gone,
    // or it came from the pool of an earlier scene) is destroyed: its owner has let go of it and
    // nothing else would.
    static void RemoveResources(eng::Transform* tra) {
        if (!tra) return;
        eng::ObjectPool* p = pool.get();
        if (p && (p->IsSpawned(tra->gameObject()) || tra->parent() == Tra.get())) {
            p->Despawn(tra->gameObject());
            return;
        }
        if (p) eng::Log::Warning("{}: '{}' did not come from this pool; destroyed", p->gameObject()->name(), tra->gameObject()->name());
        eng::GameObject::Destroy(tra->gameObject());
    }

    // Forgets the front-end (test fixtures).
    static void Reset() {
        pool.reset();
        Tra.reset();
        IsDestroy = false;
    }

    void Awake() override {
        pool = gameObject()->template GetComponent<eng::ObjectPool>();
        if (!pool) eng::Log::Error("{}: no ObjectPool on its object", gameObject()->name());
        Tra = transform();
        IsDestroy = false;
    }

    void OnDestroy() override {
        // A later front-end of the same type may have taken over already.
        if (Tra && Tra.get() != transform()) return;
        IsDestroy = true;
        pool.reset();
        Tra.reset();
    }

protected:
    // Null while the front-end is destroyed (unless even then is set) or when there is no pool.
    static eng::Transform* Spawn(std::string_view name, eng::Transform* parent, bool evenIfDestroyed = false) {
        if (IsDestroy && !evenIfDestroyed) return nullptr;
        eng::ObjectPool* p = pool.get();
        eng::GameObject* go = p ? p->Spawn(name, parent) : nullptr;
        return go ? go->transform() : nullptr;
    }
    static eng::Transform* Scaled(eng::Transform* t, float scale) {
        if (t) t->set_localScale(glm::vec3(scale));
        return t;
    }
};

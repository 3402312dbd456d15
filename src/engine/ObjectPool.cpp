/*
 * Hands out copies of registered templates and takes them back for reuse. A new copy goes into
 * available when preloaded or straight into spawned when Spawn finds none waiting; Despawn and
 * ParkUnderPool bring it back to available. Both lists hold weak refs, so an instance destroyed
 * elsewhere is noticed through Gone and dropped by Prune or left out of counts. Templates added
 * before Awake only record their preload number, and Awake then makes the copies. A copied pool
 * starts with awake_ false, and OnInstantiated rewrites its lists.
 */
#include "engine/ObjectPool.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace eng {

// The instance lists point at the original's objects until OnInstantiated maps them to the copies.
ObjectPool::ObjectPool(const ObjectPool& other) : Component(other), kinds_(other.kinds_) {}

ObjectPool::~ObjectPool() {
    // The staging root lies in the storage scene, not under the pool, so it has to be destroyed
    // separately; without a current engine this is skipped.
    if (Engine::Current()) {
        if (GameObject* staging = staging_.get()) GameObject::Destroy(staging);
    }
}

bool ObjectPool::AddTemplate(std::string name, const GameObject* tpl, int preload) {
    if (!tpl) {
        Log::Error("ObjectPool '{}': template '{}' is null", Label(), name);
        return false;
    }
    if (kinds_.find(name) != kinds_.end()) {
        Log::Error("ObjectPool '{}': a template named '{}' is already added", Label(), name);
        return false;
    }
    Kind& kind = kinds_[name];
    kind.tpl = tpl;
    const Transform* t = tpl->transform();
    // The pose is recorded now and ParkUnderPool restores it from here, so a later move of the
    // template does not change it.
    kind.localPosition = t->localPosition();
    kind.localRotation = t->localRotation();
    kind.localScale = t->localScale();
    kind.preload = std::max(0, preload);
    if (awake_) Preload(name, kind, kind.preload);
    return true;
}

bool ObjectPool::Has(std::string_view name) const { return FindKind(name) != nullptr; }

GameObject* ObjectPool::Spawn(std::string_view name, Transform* parent) {
    Kind* kind = FindKind(name);
    if (!kind) {
        Log::Error("ObjectPool '{}': no template named '{}'", Label(), name);
        return nullptr;
    }
    // Drops dead refs first, so the back of available is an instance that still exists.
    Prune(*kind);
    GameObject* instance = nullptr;
    if (!kind->available.empty()) {
        instance = kind->available.back().get();
        kind->available.pop_back();
    } else {
        instance = MakeInstance(name, *kind);
        if (!instance) return nullptr;
    }
    instance->transform()->SetParent(parent ? parent : transform(), false);
    // Listed before activation so OnEnable may already despawn it.
    kind->spawned.emplace_back(instance);
    // Parented first, so callbacks run by the activation see the final parent.
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Despawn(GameObject* instance) {
    if (!instance) {
        Log::Warning("ObjectPool '{}': Despawn of a null instance", Label());
        return;
    }
    for (auto& [name, kind] : kinds_) {
        auto& spawned = kind.spawned;
        auto it = std::find_if(spawned.begin(), spawned.end(),
                               [&](const Ref<GameObject>& r) { return r.get() == instance; });
        if (it != spawned.end()) {
            // Removed from spawned before parking, so the instance is in one list at a time. One
            // already marked for destruction leaves the list but is not parked.
            spawned.erase(it);
            if (!instance->IsDestroyPending()) ParkUnderPool(kind, instance);
            return;
        }
        // Searched so that a second Despawn gets a warning, not the error for a foreign instance.
        for (const auto& r : kind.available) {
            if (r.get() == instance) {
                Log::Warning("ObjectPool '{}': '{}' is already despawned", Label(), instance->name());
                return;
            }
        }
    }
    Log::Error("ObjectPool '{}': '{}' was not spawned by this pool and is left alone", Label(),
               instance->name());
}

void ObjectPool::DespawnAll() {
    for (auto& [name, kind] : kinds_) {
        // Despawn edits the list; work from a copy.
        const std::vector<Ref<GameObject>> spawned = kind.spawned;
        for (const auto& r : spawned) {
            // Refs to vanished instances are skipped here and left to the Prune below.
            if (GameObject* go = r.get()) Despawn(go);
        }
        Prune(kind);
    }
}

bool ObjectPool::IsSpawned(const GameObject* instance) const {
    if (!instance) return false;
    for (const auto& [name, kind] : kinds_) {
        for (const auto& r : kind.spawned) {
            if (r.get() == instance && !Gone(r)) return true;
        }
    }
    return false;
}

int ObjectPool::spawnedCount(std::string_view name) const {
    const Kind* kind = FindKind(name);
    return kind ? CountAlive(kind->spawned) : 0;
}

int ObjectPool::availableCount(std::string_view name) const {
    const Kind* kind = FindKind(name);
    return kind ? CountAlive(kind->available) : 0;
}

void ObjectPool::Awake() {
    awake_ = true;
    // Copies already waiting count towards the preload: with 5 asked and 2 available, 3 are made.
    // A negative result makes none.
    for (auto& [name, kind] : kinds_) Preload(name, kind, kind.preload - CountAlive(kind.available));
}

void ObjectPool::OnInstantiated(const CloneMap& map) {
    // Templates inside the copied tree become the copy's; outside ones (assets) stay shared.
    // Instances copied along with the tree are this pool's; the rest belong to the original.
    const auto remap = [&](std::vector<Ref<GameObject>>& list) {
        std::vector<Ref<GameObject>> mine;
        for (const auto& r : list) {
            // Without a copy in the map the entry is dropped, so the two pools do not share an
            // instance.
            Object* copy = r ? map.Find(r.get()) : nullptr;
            if (copy) mine.emplace_back(static_cast<GameObject*>(copy));
        }
        list = std::move(mine);
    };
    for (auto& [name, kind] : kinds_) {
        if (const GameObject* tpl = kind.tpl.get()) kind.tpl = map.Map(tpl);
        remap(kind.available);
        remap(kind.spawned);
    }
}

bool ObjectPool::Gone(const Ref<GameObject>& ref) {
    const GameObject* go = ref.get();
    // A pending object still exists until the end of the frame but must not be reused or counted.
    return !go || go->IsDestroyPending();
}

void ObjectPool::Prune(Kind& kind) {
    std::erase_if(kind.available, Gone);
    std::erase_if(kind.spawned, Gone);
}

int ObjectPool::CountAlive(const std::vector<Ref<GameObject>>& list) {
    // Counts without erasing, so it also serves the const methods.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return !Gone(r); }));
}

ObjectPool::Kind* ObjectPool::FindKind(std::string_view name) {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

const ObjectPool::Kind* ObjectPool::FindKind(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

GameObject* ObjectPool::MakeInstance(std::string_view name, Kind& kind) {
    const GameObject* tpl = kind.tpl.get();
    if (!tpl || tpl->IsDestroyPending()) {
        Log::Error("ObjectPool '{}': the template of '{}' no longer exists", Label(), name);
        return nullptr;
    }
    // Made on first need and then shared by all kinds.
    if (!staging_) {
        staging_ = GameObject::CreateRoot(Label() + " staging", Engine::Get().storageScene());
    }
    // Copied where nothing is live, deactivated, then parked: no callbacks until the first spawn.
    GameObject* instance = GameObject::Instantiate(tpl, staging_->transform());
    instance->SetActive(false);
    instance->transform()->SetParent(transform(), false);
    return instance;
}

void ObjectPool::Preload(std::string_view name, Kind& kind, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* instance = MakeInstance(name, kind);
        // A missing template would fail for the remaining copies too; stopping logs it once.
        if (!instance) return;
        kind.available.emplace_back(instance);
    }
}

void ObjectPool::ParkUnderPool(Kind& kind, GameObject* instance) {
    // Listed before SetActive(false), so a Despawn of the same instance from a callback finds it
    // waiting and does not park it twice.
    kind.available.emplace_back(instance);
    instance->SetActive(false);
    Transform* t = instance->transform();
    t->SetParent(transform(), false);
    t->set_localPosition(kind.localPosition);
    t->set_localRotation(kind.localRotation);
    t->set_localScale(kind.localScale);
}

std::string ObjectPool::Label() const { return gameObject() ? gameObject()->name() : std::string("?"); }

}  // namespace eng

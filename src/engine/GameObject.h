#pragma once
#include "engine/Component.h"
#include "engine/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {

class Scene;
class GameObject;

// Template objects and components mapped to their copies, handed to OnInstantiated.
class CloneMap {
public:
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        Object* copy = Find(original);
        return copy ? static_cast<T*>(copy) : original;
    }

private:
    friend class GameObject;
    std::unordered_map<const Object*, Object*> map_;
};

// A named node of the scene with a transform and components. Create objects with Create or
// Instantiate and end them with Destroy; the engine owns them.
class GameObject final : public Object {
public:
    // A new active object under parent, or a root of the active scene when parent is null.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // A new active root of the given scene; under the storage scene it is never live (templates).
    static GameObject* CreateRoot(std::string name, Scene& scene);
    // Deep copy of original (children and components); a root of the active scene when parent is
    // null. The copy keeps the original's local pose and active flag.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // Deferred to the end of the frame; children go with it.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Finds an active object by name, or a path "Root/Child" starting at a scene root.
    static GameObject* Find(std::string_view nameOrPath);
    // Keeps the object's root alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Engine;
    friend class Scene;
    friend class Component;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    explicit GameObject(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> component, Cloner cloner);
    void ReplaceTransform(std::unique_ptr<Transform> replacement, Cloner cloner);
    // Runs Awake and the enable callbacks of this subtree to match the active state.
    void RefreshLiveState();
    static GameObject* CloneTree(const GameObject& original, CloneMap& map);
    template <class T>
    static Cloner ClonerFor();

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children read their root's
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Cloner> cloners_;  // parallel to components_, null when a type cannot be copied
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // kept by RefreshLiveState
};

template <class T>
GameObject::Cloner GameObject::ClonerFor() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    } else {
        return nullptr;
    }
}

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component), ClonerFor<T>());
    } else {
        AttachComponent(std::move(component), ClonerFor<T>());
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const GameObject&)> walk = [&](const GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return;
        for (const auto& c : go.components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        }
        for (Transform* child : go.transform_->children()) walk(*child->gameObject());
    };
    walk(*this);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace eng

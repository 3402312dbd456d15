/*
 * Builds, copies, activates and tears down trees of objects. Creating and instantiating both link
 * the new object to a parent or scene first and then call RefreshLiveState, which compares the
 * state above it with the cached activeInHierarchy_ and runs the component callbacks on a change.
 * The transform sits at index 0 of components_, and cloners_ holds the matching copy function at
 * the same index. Destroy only marks and queues; the destructor is what takes the children and
 * components down.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <functional>

namespace eng {

GameObject::GameObject(std::string name) {
    set_name(std::move(name));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->set_name(this->name());
    transform_ = t.get();
    components_.push_back(std::move(t));
    cloners_.push_back(ClonerFor<Transform>());
}

GameObject::~GameObject() {
    // Children first, each removed from our list as it goes.
    while (!transform_->children_.empty()) {
        GameObject* child = transform_->children_.back()->gameObject();
        // The child is off the list and has no parent before the delete, so nothing its destructor
        // runs can reach this half-destroyed object through parent_.
        transform_->children_.pop_back();
        child->transform_->parent_ = nullptr;
        delete child;
    }
    // Components in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (!parent) return CreateRoot(std::move(name), Engine::Get().activeScene());
    auto* go = new GameObject(std::move(name));
    go->transform_->AttachTo(parent, parent->childCount());
    go->RefreshLiveState();
    return go;
}

GameObject* GameObject::CreateRoot(std::string name, Scene& scene) {
    auto* go = new GameObject(std::move(name));
    go->scene_ = &scene;
    scene.AddRoot(go);
    go->RefreshLiveState();
    return go;
}

// Climbs to the root because only roots carry scene_. The result is null for a tree that has not
// been put in a scene yet, as while CloneTree builds one.
Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->transform_->parent_) go = go->transform_->parent_->gameObject_;
    return go->scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshLiveState();
}

// Reads the parent's cached flag, so a parent must be up to date before its children are
// refreshed; a root asks its scene instead. Example: switching on a child under an inactive parent
// gives false && true, which equals the cached false, so no callback runs until the parent itself
// goes active.
void GameObject::RefreshLiveState() {
    const Transform* parent = transform_->parent_;
    const Scene* s = scene();
    const bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : (s && s->live());
    const bool active = parentActive && activeSelf_;
    // An unchanged object has unchanged descendants.
    if (active == activeInHierarchy_) return;
    // Stored before any callback runs, so an Awake that reads the flag or adds a component here
    // already sees the new state.
    activeInHierarchy_ = active;
    // Index loops: callbacks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!activeInHierarchy_) {
            c->SyncLiveState();
            continue;
        }
        // Awake runs at the first activation only. The flag is set before the call, so a nested
        // refresh started from inside Awake cannot run it twice.
        if (!c->awoken_ && !c->dying_) {
            c->awoken_ = true;
            c->Awake();
        }
        c->SyncLiveState();
    }
    for (std::size_t i = 0; i < transform_->children_.size(); ++i) {
        transform_->children_[i]->gameObject_->RefreshLiveState();
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, Cloner cloner) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->set_name(name());
    components_.push_back(std::move(component));
    cloners_.push_back(cloner);
    // On an inactive object the component is left asleep; the RefreshLiveState that later turns
    // the object active wakes it.
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        c->SyncLiveState();
    }
    return c;
}

// Swaps the transform in place, keeping the local pose, the children and the position among the
// siblings. The old transform's links are cleared before components_[0] is overwritten, because
// that assignment destroys it; Transform pointers taken earlier are invalid afterwards.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement, Cloner cloner) {
    Transform* old = transform_;
    Transform* t = replacement.get();
    t->gameObject_ = this;
    t->set_name(name());
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* c : t->children_) c->parent_ = t;
    if (old->parent_) {
        auto& sib = old->parent_->children_;
        for (auto& s : sib) {
            if (s == old) s = t;
        }
        t->parent_ = old->parent_;
        old->parent_ = nullptr;
    }
    transform_ = t;
    components_[0] = std::move(replacement);
    cloners_[0] = cloner;
    t->MarkDirty();
    if (activeInHierarchy_) {
        t->awoken_ = true;
        t->Awake();
        t->SyncLiveState();
    }
}

// Copies depth first and records every copied object and component in map. No scene is set and no
// Awake is run here, since references inside the copy still point at the originals.
GameObject* GameObject::CloneTree(const GameObject& original, CloneMap& map) {
    auto* copy = new GameObject(original.name());
    copy->activeSelf_ = original.activeSelf_;
    copy->layer_ = original.layer_;
    copy->tag_ = original.tag_;
    map.map_[&original] = copy;
    for (std::size_t i = 0; i < original.components_.size(); ++i) {
        const Component* src = original.components_[i].get();
        Cloner cloner = original.cloners_[i];
        if (!cloner) {
            Log::Error("Instantiate: a component of '{}' cannot be copied and is left out", original.name());
            continue;
        }
        std::unique_ptr<Component> c = cloner(*src);
        c->gameObject_ = copy;
        c->set_name(copy->name());
        map.map_[src] = c.get();
        // The constructor already put a plain Transform at index 0, so the cloned one replaces it
        // instead of being appended.
        if (i == 0) {
            // The transform: keep the copy's own hierarchy fields fresh.
            auto* t = static_cast<Transform*>(c.get());
            copy->transform_ = t;
            copy->components_[0] = std::move(c);
            copy->cloners_[0] = cloner;
        } else {
            copy->components_.push_back(std::move(c));
            copy->cloners_.push_back(cloner);
        }
    }
    for (const Transform* child : original.transform_->children_) {
        GameObject* cc = CloneTree(*child->gameObject_, map);
        cc->transform_->AttachTo(copy->transform_, copy->transform_->childCount());
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is null");
        return nullptr;
    }
    CloneMap map;
    GameObject* copy = CloneTree(*original, map);
    // Runs after the whole tree is cloned, so a component can map a reference to an object copied
    // later than itself, and before RefreshLiveState, so Awake sees mapped references.
    // CloneMap::Map returns references to things outside the tree unchanged.
    std::function<void(GameObject&)> remap = [&](GameObject& go) {
        for (auto& c : go.components_) c->OnInstantiated(map);
        for (Transform* child : go.transform_->children_) remap(*child->gameObject_);
    };
    remap(*copy);
    if (parent) {
        copy->transform_->AttachTo(parent, parent->childCount());
    } else {
        copy->scene_ = &Engine::Get().activeScene();
        copy->scene_->AddRoot(copy);
    }
    copy->transform_->MarkDirty();
    copy->RefreshLiveState();
    return copy;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->IsDestroyPending()) return;
    // The mark makes a second Destroy return early, so the object is queued once.
    object->MarkDestroyPending();
    Engine::Get().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyPending()) return;
    if (component->gameObject() && component == component->gameObject()->transform()) {
        Log::Error("Destroy: the transform of '{}' cannot be destroyed on its own",
                   component->gameObject()->name());
        return;
    }
    component->MarkDestroyPending();
    Engine::Get().QueueDestroy(component);
}

namespace {

// Depth first, an object before its children. An inactive object hides its whole subtree.
GameObject* FindBelow(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* c : go->transform()->children()) {
        if (GameObject* f = FindBelow(c->gameObject(), name)) return f;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine& engine = Engine::Get();
    // A plain name matches at any depth. For "Menu/Panel/Title" slash is 4, so a root must be
    // named "Menu" and "Panel/Title" is looked up from its transform. The active scene is searched
    // before the persistent one.
    const std::size_t slash = nameOrPath.find('/');
    for (Scene* s : {&engine.activeScene(), &engine.persistentScene()}) {
        for (GameObject* root : s->roots()) {
            if (slash == std::string_view::npos) {
                if (GameObject* f = FindBelow(root, nameOrPath)) return f;
            } else if (root->name() == nameOrPath.substr(0, slash) && root->activeInHierarchy()) {
                Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
    }
    return nullptr;
}

// Moves the whole tree by its root, because descendants find their scene through it. A root that
// is already persistent or has no scene is left alone.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();
    Engine& engine = Engine::Get();
    if (root->scene_ == &engine.persistentScene() || !root->scene_) return;
    root->scene_->RemoveRoot(root);
    root->scene_ = &engine.persistentScene();
    root->scene_->AddRoot(root);
}

}  // namespace eng

#pragma once
#include "core/GameExtension.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <mutex>
#include <string>
#include <typeinfo>

// The readable name of a type ("ToolManager"), used to name a singleton's object.
std::string SingletonTypeName(const std::type_info& type);

// Base of components that exist once and are made on first use: inst() finds a live T in the
// loaded scenes or makes a persistent object named after T, and calls OnInit() once on it.
// The instance is held weakly: once its object is destroyed (or its engine is gone) the next
// inst() finds or makes another.
template <class T>
class ComponentSingleton : public eng::Component {
public:
    static T* inst();
    // Forgets the instance without touching it (tests; a new engine).
    static void Reset() { m_inst.reset(); }

protected:
    virtual void OnInit() {}

private:
    static T* FindExisting();

    static inline eng::Ref<T> m_inst;
    // Recursive: a T whose Awake or OnInit asks for inst() must not lock itself out.
    static inline std::recursive_mutex m_lock;
    bool initialised_ = false;
};

template <class T>
T* ComponentSingleton<T>::inst() {
    T* known = m_inst.get();
    if (known && !GameExtension::IsDestroyed(known)) return known;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    known = m_inst.get();
    if (GameExtension::IsDestroyed(known)) {
        known = FindExisting();
        if (!known) {
            eng::GameObject* go = eng::GameObject::Create(SingletonTypeName(typeid(T)));
            eng::GameObject::DontDestroyOnLoad(go);
            known = go->template AddComponent<T>();
        }
        m_inst = known;
    }
    ComponentSingleton& base = *known;
    if (!base.initialised_) {
        base.initialised_ = true;
        base.OnInit();
    }
    return known;
}

template <class T>
T* ComponentSingleton<T>::FindExisting() {
    eng::Engine& engine = eng::Engine::Get();
    for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (eng::GameObject* root : scene->roots()) {
            if (T* t = root->GetComponentInChildren<T>(); t && !GameExtension::IsDestroyed(t)) return t;
        }
    }
    return nullptr;
}

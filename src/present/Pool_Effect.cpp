/*
 * Spawns pooled effects at a requested scale, with or without a parent, and keeps the front-end
 * object across scene loads.
 */
#include "present/Pool_Effect.h"

eng::Transform* Pool_Effect::GetResources(std::string_view name, float scale) {
    return Scaled(Spawn(name, nullptr), scale);
}

eng::Transform* Pool_Effect::GetResources(std::string_view name, eng::Transform* parent, float scale) {
    return Scaled(Spawn(name, parent), scale);
}

void Pool_Effect::Awake() {
    PoolFront::Awake();
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

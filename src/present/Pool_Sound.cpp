/*
 * Hands out pooled sounds without a parent; ShowSound differs by the extra true it passes Spawn.
 */
#include "present/Pool_Sound.h"

eng::Transform* Pool_Sound::GetResources(std::string_view name) { return Spawn(name, nullptr); }

eng::Transform* Pool_Sound::ShowSound(std::string_view name) { return Spawn(name, nullptr, true); }

void Pool_Sound::Awake() {
    PoolFront::Awake();
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

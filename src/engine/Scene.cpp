/*
 * Keeps root pointers in the order added; removing an object that is absent does nothing.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace eng {

void Scene::AddRoot(GameObject* go) { roots_.push_back(go); }

void Scene::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
}

}  // namespace eng

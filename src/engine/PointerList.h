#pragma once
#include <algorithm>
#include <vector>

namespace eng {

// Registries of live objects kept as plain pointer lists: each object at most once, in the order
// it registered.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace eng

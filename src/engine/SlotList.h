#pragma once
#include <cstddef>
#include <vector>

namespace eng {

// Takes item out of a list whose entries remember their position in it (the member slot): the last
// entry moves into the gap, so removal is constant time and the order is not kept.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item, std::size_t T::*slot) {
    const std::size_t i = item->*slot;
    list[i] = list.back();
    list[i]->*slot = i;
    list.pop_back();
}

}  // namespace eng

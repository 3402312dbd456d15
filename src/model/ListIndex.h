#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// Index checks for the models' lists and curves. A save or a caller may ask for a position a
// table does not have; the nearest end is used and the request logged, instead of reading past
// the list.
class ListIndex {
public:
    // index brought into [0, size - 1], logged with what when it had to move; -1 (logged) when
    // the list is empty.
    static int Clamp(int index, std::size_t size, std::string_view what);

    // The entry at the clamped index, or fallback for an empty list.
    template <class T>
    static T At(const std::vector<T>& list, int index, std::string_view what, T fallback = T{}) {
        const int i = Clamp(index, list.size(), what);
        return i < 0 ? fallback : list[static_cast<std::size_t>(i)];
    }
};

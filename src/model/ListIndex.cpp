/*
 * Brings a requested position to the nearest end: with 5 entries, 7 becomes 4 and -2 becomes 0.
 */
#include "model/ListIndex.h"

#include "engine/Log.h"

int ListIndex::Clamp(int index, std::size_t size, std::string_view what) {
    // Tested first, because an empty list has no end to fall back on.
    if (size == 0) {
        eng::Log::Error("{}: index {} asked of an empty list", what, index);
        return -1;
    }
    const int last = static_cast<int>(size) - 1;
    if (index >= 0 && index <= last) return index;
    const int used = index < 0 ? 0 : last;
    eng::Log::Error("{}: index {} is outside 0..{}, using {}", what, index, last, used);
    return used;
}

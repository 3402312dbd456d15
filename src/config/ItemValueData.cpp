/*
 * Copies the value and price of one item out of the row; a new item needs a case here besides its
 * columns and kItemIds entry.
 */
#include "config/ItemValueData.h"

std::optional<ItemValueData::Item> ItemValueData::ForItem(int id) const {
    switch (id) {
    case 101: return Item{Value_101, Consume_101};
    case 102: return Item{Value_102, Consume_102};
    case 103: return Item{Value_103, Consume_103};
    case 201: return Item{Value_201, Consume_201};
    case 202: return Item{Value_202, Consume_202};
    case 203: return Item{Value_203, Consume_203};
    default: return std::nullopt;
    }
}

#pragma once
#include <array>
#include <optional>

// Row n is upgrade level n of every item: its value there and the price of the next level.
struct ItemValueData {
    int LV = 0;
    float Value_101 = 0;
    float Consume_101 = 0;
    float Value_102 = 0;
    float Consume_102 = 0;
    float Value_103 = 0;
    float Consume_103 = 0;
    float Value_201 = 0;
    float Consume_201 = 0;
    float Value_202 = 0;
    float Consume_202 = 0;
    float Value_203 = 0;
    float Consume_203 = 0;

    struct Item {
        float Value;
        float Consume;
    };
    // The six item ids that have columns, in column order.
    static constexpr std::array<int, 6> kItemIds{101, 102, 103, 201, 202, 203};
    // The two columns of item id, or nothing for an id without columns.
    std::optional<Item> ForItem(int id) const;

    bool operator==(const ItemValueData&) const = default;
};

#pragma once
#include <array>
#include <optional>

// Row n holds step n of every equipment piece's advancement: three columns per piece id, selected
// by name, so a piece id without columns cannot be used.
struct EquipValueData {
    float Value_101 = 0;
    int Card_101 = 0;
    float Consume_101 = 0;
    float Value_102 = 0;
    int Card_102 = 0;
    float Consume_102 = 0;
    float Value_103 = 0;
    int Card_103 = 0;
    float Consume_103 = 0;
    float Value_201 = 0;
    int Card_201 = 0;
    float Consume_201 = 0;
    float Value_202 = 0;
    int Card_202 = 0;
    float Consume_202 = 0;
    float Value_203 = 0;
    int Card_203 = 0;
    float Consume_203 = 0;
    float Value_301 = 0;
    int Card_301 = 0;
    float Consume_301 = 0;
    float Value_302 = 0;
    int Card_302 = 0;
    float Consume_302 = 0;
    float Value_303 = 0;
    int Card_303 = 0;
    float Consume_303 = 0;
    float Value_401 = 0;
    int Card_401 = 0;
    float Consume_401 = 0;
    float Value_402 = 0;
    int Card_402 = 0;
    float Consume_402 = 0;
    float Value_403 = 0;
    int Card_403 = 0;
    float Consume_403 = 0;

    struct Piece {
        float Value;
        int Card;  // cards needed for this step
        float Consume;
    };
    // The twelve piece ids that have columns, in column order.
    static constexpr std::array<int, 12> kPieceIds{101, 102, 103, 201, 202, 203, 301, 302, 303, 401, 402, 403};
    // The three columns of piece id, or nothing for an id without columns.
    std::optional<Piece> ForPiece(int id) const;

    bool operator==(const EquipValueData&) const = default;
};

/*
 * Maps a piece id to its three columns of one row through a fixed switch and copies the values
 * out, so the result does not depend on the row's lifetime.
 */
#include "config/EquipValueData.h"

// The cases must cover the ids in kPieceIds, since the validator dereferences the result for each
// of them without a test.
std::optional<EquipValueData::Piece> EquipValueData::ForPiece(int id) const {
    switch (id) {
    case 101: return Piece{Value_101, Card_101, Consume_101};
    case 102: return Piece{Value_102, Card_102, Consume_102};
    case 103: return Piece{Value_103, Card_103, Consume_103};
    case 201: return Piece{Value_201, Card_201, Consume_201};
    case 202: return Piece{Value_202, Card_202, Consume_202};
    case 203: return Piece{Value_203, Card_203, Consume_203};
    case 301: return Piece{Value_301, Card_301, Consume_301};
    case 302: return Piece{Value_302, Card_302, Consume_302};
    case 303: return Piece{Value_303, Card_303, Consume_303};
    case 401: return Piece{Value_401, Card_401, Consume_401};
    case 402: return Piece{Value_402, Card_402, Consume_402};
    case 403: return Piece{Value_403, Card_403, Consume_403};
    default: return std::nullopt;
    }
}

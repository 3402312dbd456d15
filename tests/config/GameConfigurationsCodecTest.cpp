/*
 * Checks the decoding and encoding of the configuration tables against bytes put together by hand
 * in the protobuf wire format. Nesting one Wire in another makes a table row inside the root
 * message, and Decoded turns the bytes into GameConfigurations, reporting a decoding error as a
 * test failure. The expected bytes do not come from the codec, so a mistake made the same way in
 * Encode and Decode would still show.
 */
#include "Wire.h"

#include "config/GameConfigurationsCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Field numbers of the root message.
constexpr int kEquipItemData = 5;
constexpr int kEquipValueData = 6;
constexpr int kLevelData = 9;
constexpr int kSkinData = 13;

// ASSERT macros need a void function, so here a failure is reported without stopping, and the
// caller goes on with empty tables.
GameConfigurations Decoded(const Wire& w) {
    std::string error;
    const auto data = GameConfigurationsCodec::Decode(w.bytes(), &error);
    EXPECT_TRUE(data.has_value()) << error;
    return data.value_or(GameConfigurations{});
}

TEST(GameConfigurationsCodecTest, MessagesAndRecordsAgree) {
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // mismatches.
    EXPECT_EQ(GameConfigurationsCodec::SchemaMismatches(), std::vector<std::string>{});
}

TEST(GameConfigurationsCodecTest, PackedAndUnpackedArraysDecodeToTheSameValues) {
    const Wire unpacked =
        Wire()
            .Message(kEquipItemData,
                     Wire().Int(1, 402).Int(6, 1).Int(6, 3).Int(6, 5).Int(7, 9).Int(7, 10).Int(7, 11))
            .Message(kSkinData, Wire().Int(1, 1).Int(5, 202).Int(5, 102).Float(6, 0.1f).Float(6, 5.0f));
    // Packed, an array is one key, a length and then the bare values; in the form above each value
    // has its own key.
    const Wire packed =
        Wire()
            .Message(kEquipItemData, Wire().Int(1, 402).PackedInts(6, {1, 3, 5}).PackedInts(7, {9, 10, 11}))
            .Message(kSkinData, Wire().Int(1, 1).PackedInts(5, {202, 102}).PackedFloats(6, {0.1f, 5.0f}));
    // A repeated field may also arrive in several runs, packed and not, appended in order.
    const Wire mixed =
        Wire()
            .Message(
                kEquipItemData,
                Wire().Int(1, 402).Int(6, 1).PackedInts(6, {3, 5}).PackedInts(7, {9}).Int(7, 10).Int(7, 11))
            .Message(
                kSkinData,
                Wire().Int(1, 1).Int(5, 202).PackedInts(5, {102}).PackedFloats(6, {0.1f}).Float(6, 5.0f));

    const GameConfigurations a = Decoded(unpacked);
    ASSERT_EQ(a.m_EquipItemData.size(), 1u);
    EXPECT_EQ(a.m_EquipItemData[0].EffectLv, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(a.m_EquipItemData[0].EffectID, (std::vector<int>{9, 10, 11}));
    ASSERT_EQ(a.m_SkinData.size(), 1u);
    EXPECT_EQ(a.m_SkinData[0].AttributeTypeList,
              (std::vector{AttributeType::AddEXPScale, AttributeType::GameTime}));
    EXPECT_EQ(a.m_SkinData[0].AttributeValueList, (std::vector{0.1f, 5.0f}));
    EXPECT_EQ(Decoded(packed), a);
    EXPECT_EQ(Decoded(mixed), a);
}

TEST(GameConfigurationsCodecTest, NegativeIntsAreTenByteVarints) {
    // -7 is widened to 64 bits, and at 7 bits to a byte that takes ten bytes. A field is then 1 +
    // 10 = 11 bytes and the row 22, and the outer key and length add 2. Zigzag would have made -7
    // into 13, a single byte.
    const Wire w = Wire().Message(kLevelData, Wire().Int(1, -7).Int(3, -1));
    // Key, ten-byte value, key, ten-byte value: not zigzag.
    EXPECT_EQ(w.bytes().size(), 2 + 22u);
    const GameConfigurations data = Decoded(w);
    ASSERT_EQ(data.m_LevelData.size(), 1u);
    EXPECT_EQ(data.m_LevelData[0].ID, -7);
    EXPECT_EQ(data.m_LevelData[0].MapID, -1);

    GameConfigurations in;
    // ID stays 0 and is not in the expected bytes: Encode leaves out a field that has its default
    // value.
    in.m_LevelData.emplace_back().MapID = -1;
    EXPECT_EQ(GameConfigurationsCodec::Encode(in), Wire().Message(kLevelData, Wire().Int(3, -1)).bytes());
}

TEST(GameConfigurationsCodecTest, EncodeWritesOneKeyPerArrayElement) {
    GameConfigurations in;
    EquipItemData& piece = in.m_EquipItemData.emplace_back();
    piece.ID = 101;
    piece.EffectLv = {1, 3};
    piece.EffectID = {2};
    EXPECT_EQ(GameConfigurationsCodec::Encode(in),
              Wire().Message(kEquipItemData, Wire().Int(1, 101).Int(6, 1).Int(6, 3).Int(7, 2)).bytes());
}

TEST(GameConfigurationsCodecTest, UnknownFieldsOfEveryWireTypeAreSkipped) {
    // TargetSize comes after the unknown fields of its row, so it reads 12 if each of them was
    // skipped by exactly its own length. The unknown fields cover varint, 64-bit, length-delimited
    // and 32-bit values.
    const Wire w = Wire()
                       .Varint(99, 5)
                       .Message(kLevelData, Wire()
                                                .Int(1, 3)
                                                .Varint(40, 1)
                                                .Fixed64(41, 0x1122334455667788u)
                                                .Bytes(42, "ignored")
                                                .Float(43, 1.0f)
                                                .Float(4, 12.0f))
                       .Bytes(100, "a table of a later version")
                       .Fixed64(101, 7);
    const GameConfigurations data = Decoded(w);
    ASSERT_EQ(data.m_LevelData.size(), 1u);
    EXPECT_EQ(data.m_LevelData[0].ID, 3);
    EXPECT_EQ(data.m_LevelData[0].TargetSize, 12.0f);
}

TEST(GameConfigurationsCodecTest, AnAbsentListLeavesItsTableMissing) {
    const GameConfigurations data = Decoded(Wire().Message(kLevelData, Wire().Int(1, 1)));
    EXPECT_EQ(data.m_LevelData.size(), 1u);
    EXPECT_TRUE(data.m_MapData.empty());
    EXPECT_TRUE(data.m_SkinData.empty());
    // Absent fields of a row keep their defaults.
    EXPECT_EQ(data.m_LevelData[0].Name, "");
    EXPECT_EQ(data.m_LevelData[0].TargetSize, 0.0f);
    // No bytes at all are a valid message in which every field is absent.
    EXPECT_TRUE(Decoded(Wire()) == GameConfigurations{});
}

TEST(GameConfigurationsCodecTest, Piece402ReadsTags31To33) {
    // The 9s at tags 30 and 34 belong to pieces 401 and 403; a reader one tag off would bring one
    // of them into piece 402.
    const Wire row = Wire().Float(30, 9.0f).Float(31, 0.25f).Int(32, 14).Float(33, 800.0f).Float(34, 9.0f);
    const GameConfigurations data = Decoded(Wire().Message(kEquipValueData, row));
    ASSERT_EQ(data.m_EquipValueData.size(), 1u);
    const auto piece = data.m_EquipValueData[0].ForPiece(402);
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(piece->Value, 0.25f);
    EXPECT_EQ(piece->Card, 14);
    EXPECT_EQ(piece->Consume, 800.0f);
    EXPECT_EQ(data.m_EquipValueData[0].Consume_401, 9.0f);
    EXPECT_EQ(data.m_EquipValueData[0].Value_403, 9.0f);
    EXPECT_FALSE(data.m_EquipValueData[0].ForPiece(404).has_value());
}

TEST(GameConfigurationsCodecTest, BytesThatAreNoMessageAreRefusedWithAReason) {
    // 0x4A is 9 * 8 + 2, field 9 with a length; it promises 5 bytes and 1 follows. Each 0xFF says
    // that another byte comes, so the key has no end. 0x0F is 1 * 8 + 7.
    const std::vector<std::uint8_t> cases[] = {
        {0x4A, 0x05, 0x08},  // a row longer than the buffer
        {0xFF, 0xFF, 0xFF},  // a broken key
        {0x0F},              // wire type 7 does not exist
    };
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(GameConfigurationsCodec::Decode(bytes, &error).has_value());
        EXPECT_NE(error.find("do not decode as GameConfigurations"), std::string::npos) << error;
    }
}

}  // namespace

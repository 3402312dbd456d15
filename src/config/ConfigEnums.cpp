/*
 * Holds the name tables of the four configuration enumerations and turns table text into their
 * members. ParseEnum tries the names first and then a decimal value, both against the table that
 * EnumMembers returns.
 */
#include "config/ConfigEnums.h"

#include "config/NumberText.h"

#include <array>

namespace {

// The count must match the entries. A larger one would add a member with value 0 and an empty
// name, which empty text would then match.
constexpr std::array<EnumMember<CurrencyType>, 3> kCurrency{{
    {CurrencyType::Coin, "Coin"},
    {CurrencyType::Diamond, "Diamond"},
    {CurrencyType::RunCoin, "RunCoin"},
}};

constexpr std::array<EnumMember<AttributeType>, 8> kAttribute{{
    {AttributeType::InitLevel, "InitLevel"},
    {AttributeType::GameTime, "GameTime"},
    {AttributeType::AddEXP, "AddEXP"},
    {AttributeType::MoveSpeed, "MoveSpeed"},
    {AttributeType::AddEndIncomeScale, "AddEndIncomeScale"},
    {AttributeType::AddEXPScale, "AddEXPScale"},
    {AttributeType::AddMoveSpeedScale, "AddMoveSpeedScale"},
    {AttributeType::AddCollectScale, "AddCollectScale"},
}};

constexpr std::array<EnumMember<EquipType>, 4> kEquip{{
    {EquipType::武器, "武器"},
    {EquipType::帽子, "帽子"},
    {EquipType::项链, "项链"},
    {EquipType::衣服, "衣服"},
}};

constexpr std::array<EnumMember<EquipGradeType>, 3> kGrade{{
    {EquipGradeType::稀有, "稀有"},
    {EquipGradeType::史诗, "史诗"},
    {EquipGradeType::传说, "传说"},
}};

}  // namespace

// The span points at a constant with static storage, so callers may keep it.
template <>
std::span<const EnumMember<CurrencyType>> EnumMembers<CurrencyType>() { return kCurrency; }
template <>
std::span<const EnumMember<AttributeType>> EnumMembers<AttributeType>() { return kAttribute; }
template <>
std::span<const EnumMember<EquipType>> EnumMembers<EquipType>() { return kEquip; }
template <>
std::span<const EnumMember<EquipGradeType>> EnumMembers<EquipGradeType>() { return kGrade; }

template <>
std::string_view EnumTypeName<CurrencyType>() { return "CurrencyType"; }
template <>
std::string_view EnumTypeName<AttributeType>() { return "AttributeType"; }
template <>
std::string_view EnumTypeName<EquipType>() { return "EquipType"; }
template <>
std::string_view EnumTypeName<EquipGradeType>() { return "EquipGradeType"; }

template <ConfigEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    text = NumberText::Trim(text);
    for (const auto& m : EnumMembers<E>()) {
        if (m.name == text) return m.value;
    }
    if (auto number = NumberText::ParseInt(text)) {
        // The underlying type is fixed as int, so the cast is defined for every int; membership is
        // tested afterwards. For CurrencyType, 2 gives RunCoin and 3 gives nothing.
        const E value = static_cast<E>(*number);
        if (IsEnumMember(value)) return value;
    }
    return std::nullopt;
}

// ParseEnum is defined in this source file, so other files can link only to the instantiations
// listed here. A further enumeration needs a line here, its two specialisations above and a place
// in the ConfigEnum concept.
template std::optional<CurrencyType> ParseEnum<CurrencyType>(std::string_view);
template std::optional<AttributeType> ParseEnum<AttributeType>(std::string_view);
template std::optional<EquipType> ParseEnum<EquipType>(std::string_view);
template std::optional<EquipGradeType> ParseEnum<EquipGradeType>(std::string_view);

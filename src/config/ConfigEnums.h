#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// The four enumerations shared by the design tables and the save records. They are stored and
// compared by numeric value; the tables may also name a member.

enum class CurrencyType : int { Coin = 0, Diamond = 1, RunCoin = 2 };

// Values below 200 are plain amounts, the "Scale" ones are fractions (0.1 means +10 %).
enum class AttributeType : int {
    InitLevel = 101,
    GameTime = 102,
    AddEXP = 103,
    MoveSpeed = 104,
    AddEndIncomeScale = 201,
    AddEXPScale = 202,
    AddMoveSpeedScale = 203,
    AddCollectScale = 204,
};

// Equipment slots: weapon, hat, necklace, clothing.
enum class EquipType : int { 武器 = 0, 帽子 = 1, 项链 = 2, 衣服 = 3 };

// Grades of equipment pieces and skins: rare, epic, legendary.
enum class EquipGradeType : int { 稀有 = 0, 史诗 = 1, 传说 = 2 };

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
concept ConfigEnum = std::is_same_v<E, CurrencyType> || std::is_same_v<E, AttributeType> ||
                     std::is_same_v<E, EquipType> || std::is_same_v<E, EquipGradeType>;

// Every member in ascending numeric order.
template <ConfigEnum E>
std::span<const EnumMember<E>> EnumMembers();

// The member named by text or by its decimal value (surrounding spaces allowed); nothing for
// anything else, including numbers that are no member.
template <ConfigEnum E>
std::optional<E> ParseEnum(std::string_view text);

template <ConfigEnum E>
bool IsEnumMember(E value) {
    for (const auto& m : EnumMembers<E>()) {
        if (m.value == value) return true;
    }
    return false;
}

// The member's name, or empty for a value that is no member.
template <ConfigEnum E>
std::string_view EnumName(E value) {
    for (const auto& m : EnumMembers<E>()) {
        if (m.value == value) return m.name;
    }
    return {};
}

// The name of the enumeration itself, for messages.
template <ConfigEnum E>
std::string_view EnumTypeName();

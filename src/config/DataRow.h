#pragma once
#include "config/ConfigEnums.h"

#include <string>
#include <string_view>
#include <vector>

// One line of a design table, split at tabs (empty cells count). Cells are handed out one at a
// time, in column order, converted to the type of the field being filled.
class DataRow {
public:
    explicit DataRow(std::string_view line, int lineNumber = 0);

    const std::vector<std::string>& cells() const { return cells_; }
    // The line of the table text (1-based), 0 when the row was not read from a table.
    int lineNumber() const { return lineNumber_; }
    // The next cell to hand out (0-based).
    int pullIndex() const { return m_iPullIndex; }

    // Each takes the next cell; column names the field in messages. Throws ConfigError naming the
    // column when the row has no more cells or the cell does not convert. Arrays are the cell split
    // at ","; an empty cell is an empty array. A bool is an integer, any value but 0 is true.
    void Pull(std::string& field, std::string_view column);
    void Pull(int& field, std::string_view column);
    void Pull(float& field, std::string_view column);
    void Pull(bool& field, std::string_view column);
    void Pull(std::vector<int>& field, std::string_view column);
    void Pull(std::vector<float>& field, std::string_view column);
    // By member name or numeric value.
    template <ConfigEnum E>
    void Pull(E& field, std::string_view column);
    template <ConfigEnum E>
    void Pull(std::vector<E>& field, std::string_view column);

private:
    std::string_view Next(std::string_view column);
    [[noreturn]] void Fail(std::string_view column, std::string_view cell, std::string_view expected) const;
    [[noreturn]] void FailEnum(std::string_view column, std::string_view cell,
                               std::string_view enumName) const;
    static std::vector<std::string_view> SplitList(std::string_view cell);

    std::vector<std::string> cells_;
    int lineNumber_ = 0;
    int m_iPullIndex = 0;
};

template <ConfigEnum E>
void DataRow::Pull(E& field, std::string_view column) {
    const std::string_view cell = Next(column);
    const auto value = ParseEnum<E>(cell);
    if (!value) FailEnum(column, cell, EnumTypeName<E>());
    field = *value;
}

template <ConfigEnum E>
void DataRow::Pull(std::vector<E>& field, std::string_view column) {
    const std::string_view cell = Next(column);
    field.clear();
    for (const std::string_view piece : SplitList(cell)) {
        const auto value = ParseEnum<E>(piece);
        if (!value) FailEnum(column, cell, EnumTypeName<E>());
        field.push_back(*value);
    }
}

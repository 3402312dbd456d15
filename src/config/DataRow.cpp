/*
 * Splits one tab-separated line into cells and converts them from left to right into typed fields.
 * Each Pull takes its cell through Next, which moves the shared cursor m_iPullIndex, so the calls
 * must come in column order. A missing cell or one that does not convert throws ConfigError.
 */
#include "config/DataRow.h"

#include "config/ConfigError.h"
#include "config/NumberText.h"

#include <fmt/core.h>

// There is one cell more than there are tabs: an empty line gives one empty cell, and two tabs in
// a row give an empty cell between them.
DataRow::DataRow(std::string_view line, int lineNumber) : lineNumber_(lineNumber) {
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells_.emplace_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
}

std::string_view DataRow::Next(std::string_view column) {
    if (m_iPullIndex >= static_cast<int>(cells_.size())) {
        // With three cells read, the cursor is 3 and the message names column 4 as missing after
        // column 3.
        throw ConfigError(fmt::format("column {} {} is missing: the row ends after column {}",
                                      m_iPullIndex + 1, column, cells_.size()));
    }
    return cells_[m_iPullIndex++];
}

void DataRow::Fail(std::string_view column, std::string_view cell, std::string_view expected) const {
    // Next has already moved the cursor past the failing cell, so it equals that cell's number
    // counted from 1.
    throw ConfigError(fmt::format("column {} {}: \"{}\" is not {}", m_iPullIndex, column, cell, expected));
}

void DataRow::FailEnum(std::string_view column, std::string_view cell, std::string_view enumName) const {
    Fail(column, cell, fmt::format("a name or value of {}", enumName));
}

std::vector<std::string_view> DataRow::SplitList(std::string_view cell) {
    std::vector<std::string_view> pieces;
    // A blank cell is an empty list; without this test it would give one empty piece.
    if (NumberText::Trim(cell).empty()) return pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = cell.find(',', start);
        // The pieces are views into cell and last only as long as its characters. "1,,2" gives
        // three pieces, the middle one empty.
        pieces.push_back(
            cell.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

void DataRow::Pull(std::string& field, std::string_view column) { field = Next(column); }

void DataRow::Pull(int& field, std::string_view column) {
    const std::string_view cell = Next(column);
    const auto value = NumberText::ParseInt(cell);
    // Fail always throws, so the value is read only after a successful parse and field is
    // unchanged on an error.
    if (!value) Fail(column, cell, "a decimal integer");
    field = *value;
}

void DataRow::Pull(float& field, std::string_view column) {
    const std::string_view cell = Next(column);
    const auto value = NumberText::ParseFloat(cell);
    if (!value) Fail(column, cell, "a decimal number");
    field = *value;
}

void DataRow::Pull(bool& field, std::string_view column) {
    const std::string_view cell = Next(column);
    const auto value = NumberText::ParseInt(cell);
    if (!value) Fail(column, cell, "an integer (0 is false)");
    field = *value != 0;
}

void DataRow::Pull(std::vector<int>& field, std::string_view column) {
    const std::string_view cell = Next(column);
    // The old entries are replaced, not extended. If the third piece is bad, field is left holding
    // the first two when the error is thrown.
    field.clear();
    for (const std::string_view piece : SplitList(cell)) {
        const auto value = NumberText::ParseInt(piece);
        if (!value) Fail(column, cell, "a list of decimal integers joined by \",\"");
        field.push_back(*value);
    }
}

void DataRow::Pull(std::vector<float>& field, std::string_view column) {
    const std::string_view cell = Next(column);
    field.clear();
    // A comma always separates entries, so "1,5" is two numbers and a fraction needs a point.
    for (const std::string_view piece : SplitList(cell)) {
        const auto value = NumberText::ParseFloat(piece);
        if (!value) Fail(column, cell, "a list of decimal numbers joined by \",\"");
        field.push_back(*value);
    }
}

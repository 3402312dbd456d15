#pragma once
#include "config/DataRow.h"

#include <string_view>
#include <vector>

// The rows of one design table's text. Lines are split at line feeds; a line that starts with
// "//" or is empty is skipped (tested before trimming, so "  //" is a row); every other line is
// trimmed of white space at both ends, tabs and a carriage return included, and becomes a row.
class DataTable {
public:
    explicit DataTable(std::string_view text);

    const std::vector<DataRow>& rows() const { return rows_; }
    std::vector<DataRow>& rows() { return rows_; }

private:
    std::vector<DataRow> rows_;
};

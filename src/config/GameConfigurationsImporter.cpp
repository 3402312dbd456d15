/*
 * Turns table text into records: the header line is compared with the column names of
 * RecordSchema, DataTable splits the rest into rows, and GameConfigurationsHelper converts each
 * row. ImportDirectory feeds every table through ImportTable, which finds the record type by name.
 * The first problem ends the import with a ConfigError.
 */
#include "config/GameConfigurationsImporter.h"

#include "config/ConfigError.h"
#include "config/DataTable.h"
#include "config/GameConfigurationsHelper.h"
#include "config/NumberText.h"
#include "config/RecordSchema.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Built at compile time from kTables, so the names follow the order of the tables there; the comma
// fold runs left to right, which keeps i in step.
constexpr std::array<std::string_view, kTableCount> kNames = [] {
    std::array<std::string_view, kTableCount> names{};
    std::apply(
        [&](const auto&... t) {
            std::size_t i = 0;
            ((names[i++] = RecordSchema<typename std::decay_t<decltype(t)>::Record>::kTable), ...);
        },
        kTables);
    return names;
}();

template <class R>
std::string HeaderOf() {
    // The leading "//" makes the header a comment to DataTable, so it does not become a row.
    // Columns ID and Name give "//ID", a tab, then "Name".
    std::string header = "//";
    ForEachColumn<R>([&](int i, const auto& column) {
        if (i > 0) header += '\t';
        header += column.name;
    });
    return header;
}

template <class R>
void CheckHeader(std::string_view text) {
    const std::string expected = HeaderOf<R>();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    // Without a line feed find returns npos and the whole text is the first line. Trimming drops
    // the carriage return of a CRLF file, which would otherwise spoil the comparison.
    const std::string_view firstLine = NumberText::Trim(text.substr(0, text.find('\n')));
    if (firstLine != expected) {
        throw ConfigError(
            fmt::format("{} line 1: the header must name the columns in order: \"{}\", not \"{}\"",
                        RecordSchema<R>::kTable, expected, firstLine));
    }
}

template <class R>
std::vector<R> ImportRows(std::string_view text) {
    CheckHeader<R>(text);
    constexpr std::size_t kColumns = std::tuple_size_v<decltype(RecordSchema<R>::kColumns)>;
    // CheckHeader shortened its own copy of the view, so the text still has its byte-order mark
    // here and DataTable removes it again.
    DataTable table(text);
    std::vector<R> records;
    records.reserve(table.rows().size());
    int index = 0;
    for (DataRow& row : table.rows()) {
        ++index;
        const auto where = [&] {
            return fmt::format("{} row {} (line {})", RecordSchema<R>::kTable, index, row.lineNumber());
        };
        try {
            records.push_back(GameConfigurationsHelper::Get<R>(row));
        } catch (const ConfigError& e) {
            // DataRow's message names the column but not the table or row, so those are put in
            // front.
            throw ConfigError(fmt::format("{}, {}", where(), e.what()));
        }
        // Too few cells already fail while pulling; extra ones show up only in this count, for
        // example 6 cells in a table of 5 columns.
        if (row.cells().size() > kColumns) {
            throw ConfigError(fmt::format("{}: {} cells, but the table has {} columns", where(),
                                          row.cells().size(), kColumns));
        }
    }
    return records;
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are; carriage returns are trimmed later, line by line.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ConfigError(fmt::format("cannot read the table {}", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::span<const std::string_view> GameConfigurationsImporter::TableNames() { return kNames; }

void GameConfigurationsImporter::ImportTable(std::string_view table, std::string_view text,
                                             GameConfigurations& into) {
    bool found = false;
    ForEachTable([&](int, const auto& t) {
        using R = typename std::decay_t<decltype(t)>::Record;
        // ForEachTable visits every table, so the ones with another name return at once.
        if (RecordSchema<R>::kTable != table) return;
        found = true;
        // ImportRows finishes before the assignment, so when it throws the old rows of the table
        // stay in place.
        into.*t.rows = ImportRows<R>(text);
    });
    if (!found) throw ConfigError(fmt::format("there is no table named \"{}\"", table));
}

GameConfigurations GameConfigurationsImporter::ImportDirectory(const std::filesystem::path& dir) {
    GameConfigurations data;
    for (const std::string_view name : kNames) {
        ImportTable(name, ReadFile(dir / (std::string(name) + ".tsv")), data);
    }
    return data;
}

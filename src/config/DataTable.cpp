/*
 * Cuts the text into lines in one pass and gives each row its line number, counting skipped lines
 * too, so that messages can point into the table text.
 */
#include "config/DataTable.h"

#include "config/NumberText.h"

DataTable::DataTable(std::string_view text) {
    // A byte-order mark is part of the file's encoding, not of its first line.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    int lineNumber = 0;
    std::size_t start = 0;
    // With <= a text ending in a line feed yields one last empty line, which is then skipped:
    // "a\n" gives "a" and "".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++lineNumber;
        if (!line.empty() && !line.starts_with("//")) rows_.emplace_back(NumberText::Trim(line), lineNumber);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

/*
 * Lays out ordered JSON as line-oriented text, and separately puts a given text on disk through a
 * sibling temporary file.
 */
#include "ContentFile.h"

#include <fstream>
#include <system_error>

std::string ContentFile::ToText(const nlohmann::ordered_json& content) {
    std::string text = "{\n";
    std::size_t i = 0;
    for (const auto& [key, value] : content.items()) {
        text += " \"" + key + "\": ";
        // The first element alone picks the layout; empty lists and lists of plain values stay on
        // one line.
        if (value.is_array() && !value.empty() && value[0].is_object()) {
            text += "[\n";
            for (std::size_t j = 0; j < value.size(); ++j) text += "  " + value[j].dump() + (j + 1 < value.size() ? ",\n" : "\n");
            text += " ]";
        } else {
            text += value.dump();
        }
        text += ++i < content.size() ? ",\n" : "\n";
    }
    return text + "}\n";
}

bool ContentFile::Write(const std::filesystem::path& target, const std::string& text) {
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        // Binary mode stops Windows from turning "\n" into "\r\n", so the bytes match across
        // platforms.
        std::ofstream out(temp, std::ios::binary);
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    return !ec;
}

/*
 * Turns script text into numbered lines of words for the runner, without knowing any command.
 * Parse cuts the text at newlines and hands each piece to SplitLine, which reports a quoting
 * mistake in the line itself instead of stopping. ReadFile is separate, so text from elsewhere can
 * be parsed too.
 */
#include "app/Script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The carriage return counts as a space, so files with Windows line ends split the same way.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits one line into words, leaving out a comment; the line's text ends where the comment starts.
Script::Line SplitLine(int number, std::string_view raw) {
    Script::Line line;
    line.number = number;
    // end marks where the last word stopped, and line.text is cut there, which drops a comment and
    // the spaces before it.
    std::size_t i = 0, end = 0;
    while (true) {
        while (i < raw.size() && IsSpace(raw[i])) ++i;
        // A # starts a comment at the beginning of a word; inside an unquoted one, as in a#b, it
        // is plain text.
        if (i >= raw.size() || raw[i] == '#') break;
        Script::Word word;
        if (raw[i] == '"') {
            word.quoted = true;
            bool closed = false;
            for (++i; i < raw.size(); ++i) {
                if (raw[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // A backslash is dropped just before a quote or another backslash. Elsewhere it
                // stays, so "a\b" keeps all three characters.
                if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) ++i;
                word.text += raw[i];
            }
            if (!closed) {
                line.error = "a quoted value has no closing \"";
                // A faulty line keeps its whole text, so the error message can show it as written.
                end = raw.size();
                break;
            }
            if (i < raw.size() && !IsSpace(raw[i]) && raw[i] != '#') {
                line.error = "a quoted value must be followed by a space";
                end = raw.size();
                break;
            }
        } else {
            while (i < raw.size() && !IsSpace(raw[i])) word.text += raw[i++];
        }
        end = i;
        // An empty pair of quotes still adds a word, which lets a script pass an empty value.
        line.words.push_back(std::move(word));
    }
    std::size_t start = 0;
    while (start < end && IsSpace(raw[start])) ++start;
    line.text = std::string(raw.substr(start, end - start));
    return line;
}

}  // namespace

Script Script::Parse(std::string_view text) {
    Script script;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the first word.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    std::size_t pos = 0;
    // With <= a last line without a newline is read too, and empty text passes through once,
    // giving no line.
    while (pos <= text.size()) {
        const std::size_t next = text.find('\n', pos);
        const std::string_view raw = text.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        ++number;
        Line line = SplitLine(number, raw);
        // Blank lines are dropped but still counted, so numbers match the file. A line kept here
        // has words or an error, and the runner relies on that.
        if (!line.words.empty() || !line.error.empty()) script.lines.push_back(std::move(line));
        if (next == std::string_view::npos) break;
        pos = next + 1;
    }
    return script;
}

// error must point to a string; it is written on failure alone.
std::optional<std::string> Script::ReadFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    // Some systems let a directory be opened as a file, which would fail later with a less clear
    // reason.
    if (std::filesystem::is_directory(file, ec)) {
        *error = "cannot read the script '" + file.string() + "': it is a directory";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read the script '" + file.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        *error = "cannot read the script '" + file.string() + "': read error";
        return std::nullopt;
    }
    return text.str();
}

#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An automation script: one command a line, words split at spaces, "..." holding spaces (with
// \" and \\ inside), # starting a comment outside quotes, blank lines skipped.
class Script {
public:
    struct Word {
        std::string text;
        bool quoted = false;
    };
    struct Line {
        int number = 0;         // 1-based, in the file
        std::string text;       // as written, without the comment and outer spaces
        std::vector<Word> words;
        std::string error;      // why the line cannot be split into words, if it cannot
    };

    std::vector<Line> lines;

    static Script Parse(std::string_view text);
    // The file's text; nothing, with the path and the reason in *error, when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error);
};

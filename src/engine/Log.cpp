/*
 * Formats a message into one line and passes it to stderr, the open file, the capture hook and the
 * recent lines, in that order. Everything works on one shared state without a lock, so calls must
 * come from one thread at a time.
 */
#include "engine/Log.h"

#include <cstdio>

namespace eng {
namespace {

struct LogState {
    LogLevel stderrLevel = LogLevel::Warning;
    std::FILE* file = nullptr;
    std::string filePath;
    Log::Sink capture;
    std::deque<std::string> recent;
};

// Built on first use, so code that runs during static initialisation can log too.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::string line = fmt::format("[{}] {}", LevelName(level), text);
    if (level >= s.stderrLevel) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        // Flushed line by line, so what was logged before a crash is in the file.
        std::fflush(s.file);
    }
    if (s.capture) {
        // The hook gets the bare text without the level prefix, and runs before the line joins the
        // recent ones.
        s.capture(level, text);
    }
    s.recent.push_back(std::move(line));
    if (s.recent.size() > kRecentLines) {
        s.recent.pop_front();
    }
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

bool Log::OpenFile(const std::string& path) {
    // The old file is closed first, so a failed open leaves no file and an empty path.
    CloseFile();
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        std::fprintf(stderr, "[error] cannot open log file %s\n", path.c_str());
        return false;
    }
    State().file = f;
    State().filePath = path;
    return true;
}

void Log::CloseFile() {
    LogState& s = State();
    if (s.file) {
        std::fclose(s.file);
    }
    s.file = nullptr;
    s.filePath.clear();
}

const std::string& Log::FilePath() { return State().filePath; }

void Log::SetCapture(Sink sink) { State().capture = std::move(sink); }

const std::deque<std::string>& Log::Recent() { return State().recent; }

void Log::Reset() {
    CloseFile();
    LogState& s = State();
    s.stderrLevel = LogLevel::Warning;
    s.capture = nullptr;
    s.recent.clear();
}

}  // namespace eng

#pragma once
#include <fmt/core.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error };

// Process-wide log: stderr (from a threshold), an optional file, a ring of recent lines for state
// dumps, and an optional capture hook so tests can read what was logged.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

    // Lines at or above the level reach stderr; the file and the ring get everything.
    static void SetStderrLevel(LogLevel level);
    // Returns false (and logs to stderr) when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static const std::string& FilePath();

    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetCapture(Sink sink);

    static const std::deque<std::string>& Recent();
    static constexpr std::size_t kRecentLines = 64;

    // Back to the start-up state: no file, no capture, empty ring, warnings to stderr.
    static void Reset();

    static const char* LevelName(LogLevel level);
};

}  // namespace eng

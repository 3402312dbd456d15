#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// Analytics parameters, in the order they were given.
using EventParams = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string name;
    EventParams params;
    long long time = 0;  // wall-clock epoch seconds
};

// Where the game's analytics events go: one JSON object a line,
// {"time":…,"name":"adclick","params":{"placement":"freecoin"}}, appended to a local file that
// designers can read, and the latest kRecent kept in memory for state dumps. Nothing leaves the
// device.
class AnalyticsLog {
public:
    static constexpr std::size_t kRecent = 100;

    // Appends from now on to file (made when missing). False, with the reason and the path in
    // *error, when it cannot be opened; the events are then only kept in memory.
    bool Open(const std::filesystem::path& file, std::string* error = nullptr);
    void Close();
    const std::filesystem::path& path() const { return path_; }

    void Write(std::string name, EventParams params);
    // Oldest first.
    const std::deque<AnalyticsEvent>& Recent() const { return recent_; }

private:
    std::filesystem::path path_;
    std::ofstream file_;
    std::deque<AnalyticsEvent> recent_;
    bool writeFailed_ = false;
};

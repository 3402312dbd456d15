/*
 * Writes each analytics event as a JSON line while a file is open, and keeps the newest events in
 * memory either way. After a failed write the file is left alone until the next Open or Close
 * resets the state.
 */
#include "sdk/AnalyticsLog.h"

#include "core/WallClock.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

bool AnalyticsLog::Open(const std::filesystem::path& file, std::string* error) {
    Close();
    file_.open(file, std::ios::app | std::ios::binary);
    if (!file_) {
        // Read at once, before building the message can change errno.
        const std::string reason = std::strerror(errno);
        if (error) *error = "cannot open the analytics log '" + file.string() + "': " + reason;
        return false;
    }
    path_ = file;
    return true;
}

void AnalyticsLog::Close() {
    if (file_.is_open()) file_.close();
    file_.clear();
    path_.clear();
    writeFailed_ = false;
}

void AnalyticsLog::Write(std::string name, EventParams params) {
    AnalyticsEvent evt{std::move(name), std::move(params), static_cast<long long>(WallClock::Now())};
    if (file_.is_open() && !writeFailed_) {
        // The ordered type keeps time, name and params in the order they are set here.
        nlohmann::ordered_json line;
        line["time"] = evt.time;
        line["name"] = evt.name;
        // Set up front so that an event without parameters writes {} and not null.
        line["params"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : evt.params) line["params"][key] = value;
        // Replaces bytes that are not UTF-8 rather than losing the event.
        file_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        file_.flush();
        if (!file_) {
            writeFailed_ = true;
            eng::Log::Error("analytics: cannot write to {}; events are kept in memory only", path_.string());
        }
    }
    recent_.push_back(std::move(evt));
    if (recent_.size() > kRecent) recent_.pop_front();
}

#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// String values under string keys in one SQLite file, table kv(key TEXT PRIMARY KEY, value TEXT).
// Values that could not be used are kept in kv_aside(key, value, moved_at) rather than lost.
// Every statement binds its values; no SQL is built from keys or values.
class KeyValueStore {
public:
    using Entry = std::pair<std::string, std::string>;

    // Opens the file, making it when missing (its directory must exist). A file that is not a
    // sound database is renamed "<name>.broken-<UTC time>" and a fresh one made; *movedAside then
    // holds the new name of the old file. Null, with the reason naming the path in *error, when
    // no database can be opened there.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file, std::string* error = nullptr,
                                               std::filesystem::path* movedAside = nullptr);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::filesystem::path& path() const { return path_; }

    bool Has(std::string_view key);
    // Nothing when the key is absent (or holds no value).
    std::optional<std::string> Get(std::string_view key);
    // Writes every entry in one transaction: all of them, or none when anything fails.
    bool Set(std::span<const Entry> entries, std::string* error = nullptr);
    bool Set(std::string_view key, std::string_view value, std::string* error = nullptr);
    // Keeps value in kv_aside, stamped with the current UTC time.
    bool SetAside(std::string_view key, std::string_view value, std::string* error = nullptr);
    // The values kept aside under key, oldest first.
    std::vector<std::string> AsideValues(std::string_view key);

    // Called inside Set after each entry is written and before the commit, so tests can fail or
    // end the process between writes. A hook that throws makes Set roll back and return false.
    void SetWriteHook(std::function<void(std::string_view key)> hook) { writeHook_ = std::move(hook); }

private:
    struct Impl;
    KeyValueStore(std::filesystem::path path, std::unique_ptr<Impl> impl);

    std::filesystem::path path_;
    std::unique_ptr<Impl> impl_;
    std::function<void(std::string_view)> writeHook_;
};

}  // namespace plat

#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Where the data hub keeps the save records: text values under string keys. The app hands it the
// platform's database (SaveStoreOver); tests may hand it the same over a temporary file.
class SaveStore {
public:
    using Entry = std::pair<std::string, std::string>;

    SaveStore() = default;
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    virtual ~SaveStore() = default;

    virtual bool Has(std::string_view key) = 0;
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    // All entries in one step, or none of them (false, with the reason in *error).
    virtual bool Set(std::span<const Entry> entries, std::string* error) = 0;
    // Keeps a value that could not be read; says where, for the log, or is empty when it failed
    // (*error says why).
    virtual std::string SetAside(std::string_view key, std::string_view value, std::string* error) = 0;
};

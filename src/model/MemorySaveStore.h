#pragma once
#include "model/SaveStore.h"

#include <map>
#include <string>

// Save records kept in memory only: a run over it starts from the defaults and leaves nothing
// behind (test fixtures, benchmarks).
class MemorySaveStore : public SaveStore {
public:
    bool Has(std::string_view key) override { return values.count(std::string(key)) > 0; }
    std::optional<std::string> Get(std::string_view key) override {
        auto it = values.find(std::string(key));
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool Set(std::span<const Entry> entries, std::string*) override {
        for (const Entry& e : entries) values[e.first] = e.second;
        return true;
    }
    std::string SetAside(std::string_view, std::string_view, std::string*) override { return "memory"; }

    std::map<std::string, std::string> values;
};

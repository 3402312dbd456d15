#pragma once
#include "model/SaveStore.h"

#include <memory>

// A SaveStore over any store with the same operations and a path(), such as the platform's
// plat::KeyValueStore; the game code names no platform type.
template <class Store>
class SaveStoreOver : public SaveStore {
public:
    explicit SaveStoreOver(std::unique_ptr<Store> store) : store_(std::move(store)) {}

    Store& store() { return *store_; }

    bool Has(std::string_view key) override { return store_->Has(key); }
    std::optional<std::string> Get(std::string_view key) override { return store_->Get(key); }
    bool Set(std::span<const Entry> entries, std::string* error) override { return store_->Set(entries, error); }
    std::string SetAside(std::string_view key, std::string_view value, std::string* error) override {
        if (!store_->SetAside(key, value, error)) return {};
        return "table kv_aside of " + store_->path().string();
    }

private:
    std::unique_ptr<Store> store_;
};

#pragma once
#include <type_traits>

// Base of every save record. Each record lists its fields once, in a static Fields(record,
// visitor) that calls visitor("Name", record.Name) in field order; the JSON form and the loading
// merge walk that list, so a field cannot be left out of one of them. A fresh record holds the
// defaults and InitDefault puts them back.
struct BaseSaveInfo {
    BaseSaveInfo() = default;
    BaseSaveInfo(const BaseSaveInfo&) = default;
    BaseSaveInfo& operator=(const BaseSaveInfo&) = default;
    virtual ~BaseSaveInfo() = default;

    // Every record type overrides this; the base throws std::logic_error.
    virtual void InitDefault();

    bool operator==(const BaseSaveInfo&) const = default;
};

template <class T>
concept SaveRecord = std::is_base_of_v<BaseSaveInfo, T>;

#pragma once
#include "config/ConfigEnums.h"
#include "model/BaseSaveInfo.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Save records as JSON and back. Keys are the field names; nested records are objects, lists
// arrays, maps objects keyed by the decimal key (enumerations by number), time stamps integers.
//
// Fill merges stored JSON into a record's defaults:
// - a field the JSON lacks, or holds as null, keeps its default; so does a field of the wrong
//   type (logged);
// - a list of records merges element by element (defaults beyond the stored count stay, extra
//   stored elements are appended); any other list is replaced whole; an empty stored list keeps
//   the default; null entries are dropped;
// - a fixed array (Currency) takes the stored values by position and keeps the defaults of the
//   positions the JSON does not fill, so it always has all its slots;
// - a nested record is filled the same way;
// - a map is replaced by the stored one, each value merged into the default value of its key;
//   then every key of the default map that is missing is added with its default.
class SaveJson {
public:
    using Json = nlohmann::json;

    template <class T>
    static Json ToJson(const T& value);

    // root names the record in log lines ("PlayerInfo.WorldInfos.0.Currency: ...").
    template <SaveRecord R>
    static void Fill(R& record, const Json& data, std::string_view root) {
        record.InitDefault();
        Read(record, data, Path{nullptr, root, 0});
    }

private:
    // Where a value sits in the tree, turned into text only for a log line.
    struct Path {
        const Path* parent;
        std::string_view name;  // empty: an element, numbered by index
        std::size_t index;
        std::string Text() const;
    };
    static void Warn(const Path& at, std::string_view problem);

    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
    template <class T>
    struct IsArray : std::false_type {};
    template <class E, std::size_t N>
    struct IsArray<std::array<E, N>> : std::true_type {};
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V, class C, class A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};

    template <class T>
    static constexpr bool HasFields = requires(T& t) { T::Fields(t, [](const char*, auto&) {}); };

    template <class K>
    static std::string KeyText(const K& key);
    template <class K>
    static bool ParseKey(const std::string& text, K& key);

    // Merges j into target, which holds its default; false (target unchanged) when j cannot be used.
    template <class T>
    static bool Read(T& target, const Json& j, const Path& at);
    template <class T>
    static bool ReadScalar(T& target, const Json& j, const Path& at);
};

template <class T>
SaveJson::Json SaveJson::ToJson(const T& value) {
    if constexpr (HasFields<T>) {
        Json j = Json::object();
        T::Fields(value, [&j](const char* name, const auto& field) { j[name] = ToJson(field); });
        return j;
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        Json j = Json::array();
        for (const auto& e : value) j.push_back(ToJson(static_cast<const typename T::value_type&>(e)));
        return j;
    } else if constexpr (IsMap<T>::value) {
        Json j = Json::object();
        for (const auto& [k, v] : value) j[KeyText(k)] = ToJson(v);
        return j;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return value;
    }
}

template <class K>
std::string SaveJson::KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class K>
bool SaveJson::ParseKey(const std::string& text, K& key) {
    if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
        long long n = 0;
        const char* end = text.data() + text.size();
        const auto [p, ec] = std::from_chars(text.data(), end, n);
        if (ec != std::errc() || p != end || text.empty() || n < std::numeric_limits<int>::min() ||
            n > std::numeric_limits<int>::max())
            return false;
        if constexpr (std::is_enum_v<K>) {
            key = static_cast<K>(n);
            return IsEnumMember(key);
        } else {
            key = static_cast<K>(n);
            return true;
        }
    } else {
        key = text;
        return true;
    }
}

template <class T>
bool SaveJson::Read(T& target, const Json& j, const Path& at) {
    if (j.is_null()) return false;
    if constexpr (HasFields<T>) {
        if (!j.is_object()) {
            Warn(at, "is not an object; kept the default");
            return false;
        }
        T::Fields(target, [&j, &at](const char* name, auto& field) {
            const auto it = j.find(name);
            if (it != j.end()) Read(field, *it, Path{&at, name, 0});
        });
        return true;
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        using E = typename T::value_type;
        if (!j.is_array()) {
            Warn(at, "is not a list; kept the default");
            return false;
        }
        if constexpr (IsArray<T>::value) {
            if (j.size() > target.size()) Warn(at, "has more entries than slots; dropped the rest");
            for (std::size_t i = 0; i < target.size() && i < j.size(); ++i) Read(target[i], j[i], Path{&at, {}, i});
            return true;
        } else {
            T merged = HasFields<E> ? target : T{};
            std::size_t kept = 0;
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (j[i].is_null()) continue;
                const Path element{&at, {}, i};
                if constexpr (HasFields<E>) {
                    if (kept < merged.size()) {
                        Read(merged[kept], j[i], element);
                    } else {
                        E fresh;
                        Read(fresh, j[i], element);
                        merged.push_back(fresh);
                    }
                } else {
                    E value{};
                    if (!Read(value, j[i], element)) return false;  // the list keeps its default whole
                    merged.push_back(value);
                }
                ++kept;
            }
            if (kept < j.size()) Warn(at, "held empty entries; dropped them");
            if (kept == 0) return false;  // an empty list keeps the default
            target = std::move(merged);
            return true;
        }
    } else if constexpr (IsMap<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        if (!j.is_object()) {
            Warn(at, "is not a map; kept the default");
            return false;
        }
        T stored;
        for (const auto& [text, v] : j.items()) {
            K key{};
            const Path entry{&at, text, 0};
            if (!ParseKey(text, key)) {
                Warn(entry, "is no valid key; dropped it");
                continue;
            }
            const auto def = target.find(key);
            V value = def != target.end() ? def->second : V{};
            if (!Read(value, v, entry) && def == target.end()) continue;
            stored.emplace(key, std::move(value));
        }
        // Keys the models index by (every equipment slot, the coin reward) are always there.
        stored.insert(target.begin(), target.end());
        target = std::move(stored);
        return true;
    } else {
        return ReadScalar(target, j, at);
    }
}

template <class T>
bool SaveJson::ReadScalar(T& target, const Json& j, const Path& at) {
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) {
        ok = j.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            ok = j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        } else if (j.is_number_integer()) {
            const auto n = j.get<std::int64_t>();
            ok = n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max();
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        ok = j.is_number() && std::isfinite(j.get<T>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        ok = j.is_string();
    } else {
        static_assert(!sizeof(T), "no JSON form for this field type");
    }
    if (!ok) {
        Warn(at, "has a value of the wrong type (" + j.dump() + "); kept the default");
        return false;
    }
    target = j.get<T>();
    return true;
}

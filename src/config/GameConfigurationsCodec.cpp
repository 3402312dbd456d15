/*
 * Copies records to and from protobuf messages by reflection, driven by the column lists of
 * RecordSchema, so no table needs code of its own here. Encode and Decode pair both sides by
 * position: table i is field i of the root message, and column c is field c of a row. Because of
 * that pairing both first ask SchemaAgrees, which runs SchemaMismatches once and keeps the answer.
 * The Write and Read overloads are picked at compile time from the member's type.
 */
#include "config/GameConfigurationsCodec.h"

#include "config/RecordSchema.h"

#include "GameConfigurations.pb.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <climits>
#include <stdexcept>
#include <type_traits>

namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

// Tells list columns from single ones: StoredAs looks through the vector to its element, and
// CheckRecord expects a repeated field for it.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The protobuf type a column of member type M is stored as, and whether it repeats.
template <class M>
constexpr Field::CppType StoredAs() {
    if constexpr (IsVector<M>::value) {
        // A list is stored as its element type, so std::vector<AttributeType> recurses once and
        // ends at CPPTYPE_INT32.
        return StoredAs<typename M::value_type>();
    } else if constexpr (std::is_same_v<M, float>) {
        return Field::CPPTYPE_FLOAT;
    } else if constexpr (std::is_same_v<M, bool>) {
        return Field::CPPTYPE_BOOL;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return Field::CPPTYPE_STRING;
    } else {
        // A member type without a branch above, such as double, stops the build here instead of
        // being taken for an int32.
        static_assert(std::is_same_v<M, int> || std::is_enum_v<M>);
        return Field::CPPTYPE_INT32;
    }
}

// The overloads for single members set the field, while those for vectors append to it, which
// relies on the row message being newly added and still empty.
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, int v) { r.SetInt32(&m, f, v); }
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, float v) { r.SetFloat(&m, f, v); }
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, bool v) { r.SetBool(&m, f, v); }
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, const std::string& v) {
    r.SetString(&m, f, v);
}
// Enums are stored by numeric value, matching the CPPTYPE_INT32 that StoredAs gives for them.
template <ConfigEnum E>
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, E v) {
    r.SetInt32(&m, f, static_cast<int>(v));
}
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, const std::vector<int>& v) {
    for (const int x : v) r.AddInt32(&m, f, x);
}
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, const std::vector<float>& v) {
    for (const float x : v) r.AddFloat(&m, f, x);
}
template <ConfigEnum E>
void Write(pb::Message& m, const pb::Reflection& r, const Field* f, const std::vector<E>& v) {
    for (const E x : v) r.AddInt32(&m, f, static_cast<int>(x));
}

void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, int& v) { v = r.GetInt32(m, f); }
void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, float& v) { v = r.GetFloat(m, f); }
void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, bool& v) { v = r.GetBool(m, f); }
void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, std::string& v) {
    // GetStringReference may return a reference to scratch instead of the message's own string, so
    // scratch has to live until the copy is made.
    std::string scratch;
    v = r.GetStringReference(m, f, &scratch);
}
template <ConfigEnum E>
void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, E& v) {
    // The number is cast without a membership test, so a value outside the enum survives decoding
    // and is left to the validator's IsEnumMember tests.
    v = static_cast<E>(r.GetInt32(m, f));
}
void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, std::vector<int>& v) {
    const auto values = r.GetRepeatedFieldRef<std::int32_t>(m, f);
    v.assign(values.begin(), values.end());
}
void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, std::vector<float>& v) {
    const auto values = r.GetRepeatedFieldRef<float>(m, f);
    v.assign(values.begin(), values.end());
}
template <ConfigEnum E>
void Read(const pb::Message& m, const pb::Reflection& r, const Field* f, std::vector<E>& v) {
    // Each element needs a cast, hence the loop; clearing first makes it replace the old contents
    // as assign does in the overloads above.
    v.clear();
    for (const std::int32_t x : r.GetRepeatedFieldRef<std::int32_t>(m, f)) v.push_back(static_cast<E>(x));
}

template <class R>
void CheckRecord(const pb::Descriptor& d, std::vector<std::string>& out) {
    constexpr int kColumns = static_cast<int>(std::tuple_size_v<decltype(RecordSchema<R>::kColumns)>);
    // Different counts end the check for this record, because d.field(i) below must not be asked
    // for an index past the last field.
    if (d.field_count() != kColumns) {
        out.push_back(fmt::format("{}: the message has {} fields, the record {} columns", d.name(),
                                  d.field_count(), kColumns));
        return;
    }
    ForEachColumn<R>([&](int i, const auto& column) {
        using M = typename std::decay_t<decltype(column)>::Member;
        const Field& f = *d.field(i);
        // Columns count from 0 and field numbers from 1, so column 0 must be field number 1. Write
        // and Read find a field by index alone; without the name test, two swapped fields of the
        // same type would exchange their values unnoticed.
        if (f.number() != i + 1 || f.name() != column.name || f.cpp_type() != StoredAs<M>() ||
            f.is_repeated() != IsVector<M>::value) {
            out.push_back(fmt::format("{} column {} {}: the message has field {} {} {}", d.name(), i + 1,
                                      column.name, f.number(), f.type_name(), f.name()));
        }
    });
}

// Checked once: reflection with a mismatched field would abort the process.
bool SchemaAgrees() {
    // The local static is initialized on the first call, once even with several threads. Both
    // schemas are fixed at build time, so the answer cannot change later.
    static const bool agrees = GameConfigurationsCodec::SchemaMismatches().empty();
    return agrees;
}

}  // namespace

std::vector<std::string> GameConfigurationsCodec::SchemaMismatches() {
    std::vector<std::string> out;
    const pb::Descriptor& root = *slimecfg::GameConfigurations::descriptor();
    // As in CheckRecord, the counts must match before fields are fetched by index.
    if (root.field_count() != static_cast<int>(kTableCount)) {
        out.push_back(fmt::format("GameConfigurations has {} fields, there are {} tables", root.field_count(),
                                  kTableCount));
        return out;
    }
    ForEachTable([&](int i, const auto& table) {
        using R = typename std::decay_t<decltype(table)>::Record;
        const Field& f = *root.field(i);
        const std::string expected = fmt::format("m_{}", RecordSchema<R>::kTable);
        // message_type() is null for a field that holds no message, so that is tested before its
        // name is read.
        if (f.number() != i + 1 || f.name() != expected || !f.is_repeated() || !f.message_type() ||
            f.message_type()->name() != RecordSchema<R>::kTable) {
            out.push_back(fmt::format("GameConfigurations field {}: expected repeated {} {}", i + 1,
                                      RecordSchema<R>::kTable, expected));
            // Without the right message type there are no columns to compare; the remaining tables
            // are still checked.
            return;
        }
        CheckRecord<R>(*f.message_type(), out);
    });
    return out;
}

std::vector<std::uint8_t> GameConfigurationsCodec::Encode(const GameConfigurations& data) {
    // Here a disagreement throws, while Decode reports the same condition through its error text.
    if (!SchemaAgrees()) {
        throw std::logic_error("GameConfigurations.proto and the configuration records disagree");
    }
    slimecfg::GameConfigurations root;
    const pb::Reflection& rootReflection = *root.GetReflection();
    ForEachTable([&](int i, const auto& table) {
        using R = typename std::decay_t<decltype(table)>::Record;
        const Field* list = root.GetDescriptor()->field(i);
        for (const R& record : data.*table.rows) {
            // The new row is owned by root and filled in place, so rows keep the order of the
            // vector.
            pb::Message& row = *rootReflection.AddMessage(&root, list);
            const pb::Reflection& r = *row.GetReflection();
            const pb::Descriptor& d = *row.GetDescriptor();
            ForEachColumn<R>(
                [&](int c, const auto& column) { Write(row, r, d.field(c), record.*column.member); });
        }
    });
    // ByteSizeLong also stores the sizes that the serializing call below reuses, so it must come
    // first, with no change to root in between.
    std::vector<std::uint8_t> bytes(root.ByteSizeLong());
    root.SerializeWithCachedSizesToArray(bytes.data());
    return bytes;
}

std::optional<GameConfigurations> GameConfigurationsCodec::Decode(std::span<const std::uint8_t> bytes,
                                                                  std::string* error) {
    const auto fail = [&](std::string message) -> std::optional<GameConfigurations> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (!SchemaAgrees()) return fail("GameConfigurations.proto and the configuration records disagree");
    slimecfg::GameConfigurations root;
    // ParseFromArray takes its length as an int, so a larger size is refused before the cast could
    // change it.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
        !root.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return fail(fmt::format("the {} bytes do not decode as GameConfigurations", bytes.size()));
    }
    GameConfigurations data;
    const pb::Reflection& rootReflection = *root.GetReflection();
    ForEachTable([&](int i, const auto& table) {
        using R = typename std::decay_t<decltype(table)>::Record;
        const Field* list = root.GetDescriptor()->field(i);
        std::vector<R>& rows = data.*table.rows;
        // All rows are created up front with their initial values, then filled by index.
        rows.resize(static_cast<std::size_t>(rootReflection.FieldSize(root, list)));
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const pb::Message& row = rootReflection.GetRepeatedMessage(root, list, static_cast<int>(n));
            const pb::Reflection& r = *row.GetReflection();
            const pb::Descriptor& d = *row.GetDescriptor();
            // A field absent from the bytes reads as the message's default, which replaces the
            // record's own initial value.
            ForEachColumn<R>(
                [&](int c, const auto& column) { Read(row, r, d.field(c), rows[n].*column.member); });
        }
    });
    return data;
}

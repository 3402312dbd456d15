/*
 * Builds a message as raw bytes, one field after another. A field writer appends the key and then
 * the value to a single buffer and returns the object, so calls can be chained. Fields come out in
 * call order, and nothing checks for repeats. A nested message is copied in when it is added, so
 * it must be complete by then.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

// Protocol Buffers wire format written by hand, so the decoder is checked against the format
// itself rather than against the classes it was generated with.
class Wire {
public:
    Wire& Varint(int field, std::uint64_t v) {
        Key(field, 0);
        Raw(v);
        return *this;
    }
    // int32 as the format writes it: negative values sign-extended to ten bytes.
    Wire& Int(int field, std::int32_t v) {
        return Varint(field, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    Wire& Float(int field, float v) {
        Key(field, 5);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        // Shifting puts the low byte first whatever the host's byte order: 1.0f, bits 0x3F800000,
        // becomes 00 00 80 3F.
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    Wire& Fixed64(int field, std::uint64_t v) {
        Key(field, 1);
        for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Wire& Bytes(int field, std::string_view data) {
        Key(field, 2);
        Raw(data.size());
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }
    Wire& Message(int field, const Wire& m) {
        return Bytes(field,
                     std::string_view(reinterpret_cast<const char*>(m.bytes_.data()), m.bytes_.size()));
    }
    Wire& PackedInts(int field, std::initializer_list<std::int32_t> values) {
        // Collects the values without keys; Message then adds one key and the length for the whole
        // run. An empty list still writes the field, with length 0.
        Wire run;
        for (const auto v : values) run.Raw(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
        return Message(field, run);
    }
    Wire& PackedFloats(int field, std::initializer_list<float> values) {
        Wire run;
        for (const float v : values) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, 4);
            for (int i = 0; i < 4; ++i) run.bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        return Message(field, run);
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void Key(int field, int type) {
        // The low three bits hold the wire type: field 3 with type 2 gives 3 * 8 + 2 = 26.
        Raw(static_cast<std::uint64_t>(field) << 3 | static_cast<std::uint64_t>(type));
    }
    void Raw(std::uint64_t v) {
        // Writes seven bits at a time, lowest first, with the top bit set while more follow. 300
        // becomes AC 02: the cast keeps the low byte of 300 | 0x80, and 300 >> 7 is 2. Zero skips
        // the loop and takes one byte.
        while (v >= 0x80) {
            bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        bytes_.push_back(static_cast<std::uint8_t>(v));
    }

    std::vector<std::uint8_t> bytes_;
};

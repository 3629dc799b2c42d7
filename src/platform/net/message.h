#pragma once

// The bytes of match messages; docs/match-protocol.md has the tables.
//
// `write` and `read` pick the encoding by type: bool is one byte, an integer is packed, an enumeration is an int32,
// a NodeRef is its network id. A record takes part by declaring, in its own namespace,
//     void writeValue(net::Writer&, const Record&);   void readValue(net::Reader&, Record&);

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace platform::net {

using Bytes = std::vector<std::uint8_t>;

/// A message that cannot be read or written. The layer drops it with a log line, so readers need not check.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxStringBytes = 32767;

class Writer {
public:
    void writeByte(std::uint8_t value) { bytes_.push_back(value); }
    void writeBool(bool value) { writeByte(value ? 1 : 0); }
    void writeUInt16(std::uint16_t value) { writeLowFirst(value, 2); }
    void writeInt32(std::int32_t value) { writeLowFirst(static_cast<std::uint32_t>(value), 4); }
    /// One to five bytes, by size; a negative value goes as its 32-bit pattern.
    void writePacked(std::int64_t value);
    void writeFloat(float value);
    void writeVector(const Vec3& value);
    /// Refuses more than `kMaxStringBytes`.
    void writeString(std::string_view value);
    void writeObject(const NodeRef& object);
    void writeBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    template <class T>
    void write(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            writeBool(value);
        } else if constexpr (std::integral<T>) {
            writePacked(value);
        } else if constexpr (std::is_enum_v<T>) {
            writeInt32(static_cast<std::int32_t>(value));
        } else if constexpr (std::same_as<T, float>) {
            writeFloat(value);
        } else if constexpr (std::same_as<T, Vec3>) {
            writeVector(value);
        } else if constexpr (std::same_as<T, std::string>) {
            writeString(value);
        } else if constexpr (std::same_as<T, NodeRef>) {
            writeObject(value);
        } else {
            writeValue(*this, value);
        }
    }

    const Bytes& bytes() const { return bytes_; }

private:
    void writeLowFirst(std::uint32_t value, int byteCount);

    Bytes bytes_;
};

class Reader {
public:
    /// The bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::uint8_t readByte() { return readBytes(1)[0]; }
    bool readBool() { return readByte() != 0; }
    std::uint16_t readUInt16() { return static_cast<std::uint16_t>(readLowFirst(2)); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readLowFirst(4)); }
    std::uint32_t readPacked();
    int readPackedInt() { return static_cast<int>(readPacked()); }
    float readFloat();
    Vec3 readVector();
    std::string readString();
    /// Absent when this peer has no object with the id.
    NodeRef readObject();
    std::span<const std::uint8_t> readBytes(std::size_t count);

    template <class T>
    T read() {
        if constexpr (std::same_as<T, bool>) {
            return readBool();
        } else if constexpr (std::integral<T>) {
            return static_cast<T>(readPacked());
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(readInt32());
        } else if constexpr (std::same_as<T, float>) {
            return readFloat();
        } else if constexpr (std::same_as<T, Vec3>) {
            return readVector();
        } else if constexpr (std::same_as<T, std::string>) {
            return readString();
        } else if constexpr (std::same_as<T, NodeRef>) {
            return readObject();
        } else {
            T value{};
            readValue(*this, value);
            return value;
        }
    }

    bool atEnd() const { return rest_.empty(); }
    /// Refuses a message that is longer than what was read of it.
    void expectEnd() const;

private:
    std::uint32_t readLowFirst(std::size_t byteCount);

    std::span<const std::uint8_t> rest_;
};

}  // namespace platform::net

// Numbers of a fixed width in files, archives and streams, read a byte at a time so that neither the machine's byte
// order nor the alignment of the bytes matters. A byte beyond the end reads as 0: a reader of a file that was cut
// short then sees a number that it refuses, never memory that is not the file's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// The byte at `at`, or 0 beyond the end.
constexpr std::uint8_t byteAt(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

/// What is left from `at`, which may lie beyond the end, where adding to it could pass the largest size.
constexpr std::string_view bytesFrom(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? bytes.substr(at) : std::string_view();
}

/// The unsigned number in the `size` bytes (at most 8) from `at`, the least significant first.
constexpr std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    const std::string_view number = bytesFrom(bytes, at);
    std::uint64_t value = 0;
    for (std::size_t index = size; index-- > 0;)
        value = value << 8 | byteAt(number, index);
    return value;
}

/// The unsigned number in the `size` bytes (at most 8) from `at`, the most significant first.
constexpr std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    const std::string_view number = bytesFrom(bytes, at);
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < size; ++index)
        value = value << 8 | byteAt(number, index);
    return value;
}

} // namespace engine

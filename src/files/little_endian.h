#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace files {

// Numbers in calculation files are stored lowest byte first, whatever order
// the machine keeps them in. T is a 32-bit integer or a binary64 double.
template <typename T>
using LittleEndianBits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

template <typename T>
std::array<std::byte, sizeof(T)> LittleEndianBytes(T value)
{
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    auto bits = std::bit_cast<LittleEndianBits<T>>(value);
    std::array<std::byte, sizeof(T)> bytes{};
    for (std::byte& byte : bytes) {
        byte = static_cast<std::byte>(bits & 0xFFu);
        bits >>= 8;
    }
    return bytes;
}

template <typename T>
T FromLittleEndian(std::span<const std::byte, sizeof(T)> bytes)
{
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    using Bits = LittleEndianBits<T>;
    Bits bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        bits = static_cast<Bits>(bits << 8) | std::to_integer<Bits>(bytes[i]);
    return std::bit_cast<T>(bits);
}

} // namespace files

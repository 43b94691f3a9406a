// Values as the files hold them: binary numbers, and fields of the code page at their full width.
#pragma once

#include "core/code_page.h"
#include "core/value.h"

#include <concepts>
#include <span>

namespace zarn {

// The sizes of binary numbers. Naming one at a call, `U16(row)`, says how many bytes it takes.
using U8 = std::uint8_t;
using U16 = std::uint16_t;
using U32 = std::uint32_t;
using U64 = std::uint64_t;

/// Stores the numbers one after another, low byte first, and returns the place after them.
template <std::unsigned_integral... Numbers>
char* put(char* place, Numbers... numbers) {
    const auto putOne = [&](auto number) {
        for (std::size_t i = 0; i < sizeof number; ++i) {
            *place++ = static_cast<char>(number >> 8 * i);
        }
    };
    (putOne(numbers), ...);
    return place;
}

/// The same bytes as a text.
template <std::unsigned_integral... Numbers>
std::string littleEndian(Numbers... numbers) {
    std::string bytes((sizeof numbers + ...), '\0');
    put(bytes.data(), numbers...);
    return bytes;
}

template <std::unsigned_integral Number>
std::string bigEndian(Number number) {
    const std::string bytes = littleEndian(number);
    return {bytes.rbegin(), bytes.rend()};
}

/// The number stored low byte first at `offset`.
template <std::unsigned_integral Number>
Number numberAt(std::string_view bytes, std::size_t offset) {
    Number number = 0;
    for (std::size_t i = sizeof number; i-- > 0;) {
        number = static_cast<Number>(number << 8 | static_cast<U8>(bytes[offset + i]));
    }
    return number;
}

/// Cut, or filled with zero bytes, to `size`.
inline std::string zeroFilled(std::string bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

/// The text in the code page, without a copy where it needs none; else it is kept in `spare`.
inline std::string_view inCodePage(std::string_view text, std::string& spare) {
    if (isAscii(text)) {
        return text;
    }
    spare = toCodePage(text);
    return spare;
}

/// Appends each value at its column's full width: texts to the left, numbers to the right, dates
/// as yyyymmdd or blanks, logical values as T or F.
void appendFixedWidth(std::string& bytes, std::span<const Column> columns,
                      std::span<const Value> row);

} // namespace zarn

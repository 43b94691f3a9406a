#pragma once

#include <cstdint>
#include <string_view>

namespace zarn {

/// The number that the leading sign and digits spell, after any blanks; 0 when there are none.
/// More than 18 digits give a value too large for every field, and never an overflow.
std::int64_t wholeNumber(std::string_view text);

/// As wholeNumber, reading on past a decimal point: the value of a score or a GPA.
double numericValue(std::string_view text);

/// A number field of `Digits` places. A value that does not fit becomes 0, which means "none":
/// cut short, an ID would be somebody else's.
template <int Digits>
class Number {
public:
    constexpr Number(std::int64_t value = 0) : value_(fits(value) ? value : 0) {}
    constexpr operator std::int64_t() const { return value_; }

    static constexpr bool fits(std::int64_t value) {
        std::int64_t limit = 1;
        for (int i = 0; i < Digits; ++i) {
            limit *= 10;
        }
        return value < limit && value > -limit / 10; // a minus sign takes a place
    }

private:
    std::int64_t value_;
};

} // namespace zarn

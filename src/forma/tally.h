#pragma once

#include <cstdint>

namespace zarn {

enum class Ethnicity { White, Black, Other };

/// A number of students, by ethnicity. Every figure of Form A is one of these.
struct Tally {
    std::int64_t white = 0;
    std::int64_t black = 0;
    std::int64_t other = 0;

    std::int64_t total() const { return white + black + other; }

    void count(Ethnicity ethnicity) {
        ++(ethnicity == Ethnicity::White ? white : ethnicity == Ethnicity::Black ? black : other);
    }

    Tally operator+(const Tally& more) const {
        return {white + more.white, black + more.black, other + more.other};
    }

    Tally operator-(const Tally& less) const {
        return {white - less.white, black - less.black, other - less.other};
    }

    bool operator==(const Tally&) const = default;
};

} // namespace zarn

/*
 * Reads the number at the front of a text and ignores whatever follows it. The sign is taken
 * first, then the digits, each cut off the same view. A text without digits gives 0, so a caller
 * who must tell that from a written zero has to check the text itself.
 */
#include "core/number.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr std::int64_t beyondEveryField = 1'000'000'000'000'000'000;

bool beginsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

int takeSign(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

std::int64_t takeDigits(std::string_view& text) {
    std::int64_t value = 0;
    for (; beginsWithDigit(text); text.remove_prefix(1)) {
        // Testing before multiplying prevents overflow; once at the ceiling, the value stays
        // there.
        value =
            value < beyondEveryField / 10 ? value * 10 + (text.front() - '0') : beyondEveryField;
    }
    return value;
}

} // namespace

std::int64_t wholeNumber(std::string_view text) {
    const int sign = takeSign(text);
    return sign * takeDigits(text);
}

double numericValue(std::string_view text) {
    const int sign = takeSign(text);
    auto digits = static_cast<double>(takeDigits(text));
    double scale = 1;
    if (text.starts_with('.')) {
        // Skips the point and reads twelve decimals at most: 3.74 becomes 374 over 100.
        for (text = text.substr(1, 12); beginsWithDigit(text); text.remove_prefix(1)) {
            digits = digits * 10 + (text.front() - '0');
            scale *= 10;
        }
    }
    // One division of whole numbers, so that "3.74" is exactly the 3.74 of a threshold.
    return sign * digits / scale;
}

} // namespace zarn

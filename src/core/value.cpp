/*
 * Turns typed values into text by the alternative they hold, and text into typed values by the
 * column's type.
 */
#include "core/value.h"

#include "core/number.h"
#include "core/text.h"

namespace zarn {

std::string toText(const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* date = std::get_if<Date>(&value)) {
        return date->text();
    }
    if (const auto* logical = std::get_if<bool>(&value)) {
        return *logical ? "T" : "F";
    }
    return std::string(std::get<std::string_view>(value));
}

Value toValue(std::string_view text, FieldType type) {
    switch (type) {
    case FieldType::Number:
        return wholeNumber(text);
    case FieldType::Date:
        return Date::parse(text);
    case FieldType::Logical:
        // The first letter decides: " yes" is true, while "N", "" and "at" are false.
        return trimmed(text).find_first_of("TtYy") == 0;
    case FieldType::Text:
        break;
    }
    // The value borrows the caller's text, which must outlive it.
    return text;
}

} // namespace zarn

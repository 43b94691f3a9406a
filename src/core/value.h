// What files, tables, grids and entries know of a record: columns of four types, and their values.
#pragma once

#include "core/date.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zarn {

enum class FieldType { Text, Number, Date, Logical };

/// One field's content, its alternatives in the order of FieldType. A text is only borrowed: it
/// lasts as long as the record or the line that it was read from.
using Value = std::variant<std::string_view, std::int64_t, Date, bool>;

struct Column {
    std::string name;
    FieldType type = FieldType::Text;
    int width = 0; ///< in characters; 8 for a date, 1 for a logical value
};

/// As the user reads it: a date as mm/dd/yyyy, a logical value as T or F.
std::string toText(const Value& value);

/// What `text` is worth in a field of the type. No text is refused: one that holds no number is 0,
/// one that holds no date is the empty date, and only T and Y are true.
Value toValue(std::string_view text, FieldType type);

} // namespace zarn

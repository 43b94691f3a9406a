// What files, tables, grids and entries know of a record: columns of four types, and their values.
#pragma once

#include "core/date.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zarn {

enum class FieldType { Text, Number, Date, Logical };

/// What a field holds beyond its type and width: the one reader by which every road, be it a file,
/// a backup or a screen, reads a value into it (`records/field_reading.h`).
enum class Holds : std::uint8_t {
    Text,             ///< any text of the code page that fits
    Id,               ///< a student ID: digits alone, as many as the field has places
    Count,            ///< a small count or key: digits alone, as many as the field has places
    Year,             ///< four digits
    Grade,            ///< 1 to 12, or a word for kindergarten or the year before it
    Percentile,       ///< 1 to 99
    AchievementScore, ///< a percentile, or a state test's scale score, by the row's test
    TaskScore,        ///< a performance task's points
    Gpa,              ///< 0 to 4.00
    Date,
    Logical,
    SchoolCode,   ///< the code of a school of the list, or Left District's
    SchoolNumber, ///< the number of one of the district's schools, or none
    Code,         ///< an item of a shipped table, as the table spells it
    Strength,     ///< the strength code, told by its first character
    Capitals,     ///< a short code that the district defines, of letters and digits, in capitals
    Phone,
    UsState, ///< a state's two letters
    Zip,
    Email,
    Suffix, ///< of a last name: Jr, Sr, II, III ...
};

/// The reader of a field, and the shipped table whose items a code is one of.
struct ValueKind {
    Holds holds = Holds::Text;
    std::string_view table;   ///< of a code: the shipped table's text
    std::string_view refusal; ///< of a code: "Not a code of Status"

    bool operator==(const ValueKind&) const = default;
};

/// One field's content, its alternatives in the order of FieldType. A text is only borrowed: it
/// lasts as long as the record or the line that it was read from.
using Value = std::variant<std::string_view, std::int64_t, Date, bool>;

struct Column {
    std::string name;
    FieldType type = FieldType::Text;
    int width = 0; ///< in characters; 8 for a date, 1 for a logical value, 0 for a whole text
    ValueKind kind{};
};

/// As the user reads it: a date as mm/dd/yyyy, a logical value as T or F.
std::string toText(const Value& value);

/// What `text` is worth in a field of the type. No text is refused: one that holds no number is 0,
/// one that holds no date is the empty date, and only T and Y are true.
Value toValue(std::string_view text, FieldType type);

} // namespace zarn

/*
 * Writes a row of values as one fixed-width record at the end of a byte string.
 */
#include "formats/bytes.h"

#include <algorithm>
#include <charconv>

namespace zarn {
namespace {

// A number that does not fit is starred out: cut short, an ID would be somebody else's.
void putRightJustified(std::int64_t number, char* field, std::size_t width) {
    const auto [end, error] = std::to_chars(field, field + width, number);
    if (error != std::errc()) {
        std::fill_n(field, width, '*');
        return;
    }
    // The digits are written at the left, then moved: 42 in a width of 5 becomes three blanks and
    // "42".
    std::fill(field, std::move_backward(field, end, field + width), ' ');
}

} // namespace

void appendFixedWidth(std::string& bytes, std::span<const Column> columns,
                      std::span<const Value> row) {
    std::size_t size = 0;
    for (const Column& column : columns) {
        size += column.width;
    }
    // Filling with blanks first means that short or empty values need no padding. The pointer is
    // taken after this append, which may move the buffer.
    bytes.append(size, ' ');
    char* field = bytes.data() + bytes.size() - size;
    std::string spare;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::size_t width = columns[i].width;
        if (const auto* text = std::get_if<std::string_view>(&row[i])) {
            if (!text->empty()) {
                // Converting before cutting makes the width count code page bytes. The copy is
                // done before `spare` is reused.
                inCodePage(*text, spare).copy(field, width);
            }
        } else if (const auto* number = std::get_if<std::int64_t>(&row[i])) {
            putRightJustified(*number, field, width);
        } else if (const auto* date = std::get_if<Date>(&row[i])) {
            date->compact().copy(field, width);
        } else {
            toText(row[i]).copy(field, width);
        }
        field += width;
    }
}

} // namespace zarn

/*
 * Builds the byte records of an Excel workbook in memory: the part that describes the whole book,
 * and the opening, cells and closing of a sheet. Cells go through `CellCursor`, which stores them
 * in a buffer made large enough beforehand and reports how wide each one shows. `CellEncoder`
 * keeps the greatest width of each column over its rows, the kind of figure that `sheetOpening`
 * takes. The sizes of the finished sheets must be known before `globals` can say where each
 * begins.
 */
#include "formats/workbook_records.h"

#include "formats/bytes.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace zarn::biff {
namespace {

enum class Record : U16 {
    End = 0x000A,
    DateMode = 0x0022,
    Font = 0x0031,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnWidth = 0x007D,
    SheetName = 0x0085,
    Look = 0x00E0,
    Dimensions = 0x0200,
    NumberCell = 0x0203,
    TextCell = 0x0204,
    LogicalCell = 0x0205,
    SheetWindow = 0x023E,
    SmallNumberCell = 0x027E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

// The cell formats, in the order of their records. Excel expects fifteen of its own before them.
enum class Look : U16 { General = 15, Title, Text, Number, Date };

constexpr std::size_t longestText = 255;
// Type, size, row, column, look and text length take 2 bytes each, 12 in all, so a text cell needs
// at most 267. A number cell takes at most 18 and fits as well.
constexpr std::size_t longestCell = 12 + longestText;
constexpr std::size_t widestColumn = 60;
constexpr std::size_t dateWidth = 10;

// The size leaves out the 4 bytes of type and size themselves: a record without content is 4 bytes
// long and gives its size as 0.
std::string record(Record type, const std::string& content = {}) {
    return littleEndian(U16(type), U16(content.size())) + content;
}

// The length has a single byte, so `text` may hold up to 255 bytes.
std::string counted(const std::string& text) {
    return littleEndian(U8(text.size())) + text;
}

std::string begin(U16 kind) {
    return record(Record::Begin, littleEndian(U16(0x0500), kind, U16(0x096C), U16(1993)));
}

std::string font(U16 weight) {
    // Heights count in twentieths of a point.
    constexpr U16 tenPoints = 200;
    constexpr U16 automaticColour = 0x7FFF;
    return record(Record::Font,
                  zeroFilled(littleEndian(tenPoints, U16(0), automaticColour, weight), 14) +
                      counted("Arial"));
}

std::string look(U16 fontIndex, U16 numberFormat, bool ofStyle = false) {
    constexpr U8 atBottom = 0x20;
    constexpr U32 automaticColours = 0x20C0;
    // A style has no parent, which the high bits say; a cell's look is locked and has style 0 as
    // its parent.
    const U16 parentAndLock = ofStyle ? 0xFFF5 : 0x0001;
    const U8 ownFontAndFormat = ofStyle ? 0 : 0x0C;
    return record(Record::Look, littleEndian(fontIndex, numberFormat, parentAndLock, atBottom,
                                             ownFontAndFormat, automaticColours, U32(0)));
}

std::string fontsAndLooks() {
    enum : U16 { plain, bold };
    // The first three are formats built into Excel; 164 is the first number free for a format of
    // the file's own, and the record below defines it.
    enum : U16 { general = 0, allDigits = 1, text = 49, date = 164 };
    std::string bytes =
        font(400) + font(700) + font(400) + font(400) +
        record(Record::NumberFormat, littleEndian(U16(date)) + counted("mm/dd/yyyy"));
    for (U16 i = 0; i < U16(Look::General); ++i) {
        bytes += look(plain, general, true);
    }
    // These five must keep the order of `Look`, since a cell names its look by position: the
    // fifteen styles are 0 to 14, so `Title` is 15 + 1 = 16.
    return bytes + look(plain, general) + look(bold, general) + look(plain, text) +
           look(plain, allDigits) + look(plain, date) +
           record(Record::Style, littleEndian(U16(0x8000), U8(0), U8(0xFF))); // "Normal"
}

// `offset` is where the first sheet begins, and each later one follows directly on the one before.
// With sizes 1000 and 500 and an offset of 2000, the sheets are listed at 2000 and 3000.
std::string sheetList(std::span<const std::size_t> sheetSizes, std::size_t offset) {
    std::string bytes;
    for (std::size_t i = 0; i < sheetSizes.size(); offset += sheetSizes[i++]) {
        bytes += record(Record::SheetName, littleEndian(U32(offset), U16(0)) +
                                               counted("Sheet" + std::to_string(i + 1)));
    }
    return bytes + record(Record::End);
}

// Stores cells one after another, in room that the caller has made. Each call returns the width of
// what the cell shows.
struct CellCursor {
    template <class... Numbers>
    void putCell(Record type, Look cellLook, std::size_t textSize, Numbers... content) {
        // Row, column and look make the 6 bytes. The text "Ann" adds 2 for its length and 3 for
        // itself, 11 in all. Since `sizeof` counts the content, each argument must have the exact
        // width it takes in the record.
        const std::size_t size = 6 + (sizeof content + ...) + textSize;
        place = put(place, U16(type), U16(size), row, column, U16(cellLook), content...);
    }

    std::size_t putText(std::string_view text, Look cellLook = Look::Text) {
        // Cut after the conversion, when a character is one byte, so that the cell stays within
        // `longestCell`.
        text = inCodePage(text, spare).substr(0, longestText);
        putCell(Record::TextCell, cellLook, text.size(), U16(text.size()));
        place += text.copy(place, text.size());
        return text.size();
    }

    void putNumber(std::int64_t number, Look cellLook) {
        // The short form holds a signed integer of 30 bits above two flag bits, of which 2 marks
        // an integer: 5 is stored as 5 * 4 + 2 = 22. Negative numbers and those from 536870912 up
        // are stored as doubles.
        if (number >= 0 && number < 1 << 29) {
            putCell(Record::SmallNumberCell, cellLook, 0, U32(number << 2 | 2));
        } else {
            putCell(Record::NumberCell, cellLook, 0, std::bit_cast<U64>(double(number)));
        }
    }

    // An empty text stores no cell and leaves `place` where it was.
    std::size_t operator()(std::string_view text) { return text.empty() ? 0 : putText(text); }

    std::size_t operator()(std::int64_t number) {
        putNumber(number, Look::Number);
        return std::to_string(number).size();
    }

    std::size_t operator()(Date date) {
        using namespace std::chrono;
        // Excel's calendar is right only from March 1900. An earlier date, surely mistyped, is kept
        // as a text.
        if (date < Date(1900, 3, 1)) {
            return date.empty() ? 0 : putText(date.text());
        }
        const sys_days days = year(date.year()) / date.month() / date.day();
        // Excel counts a 29 February 1900 that never was. Counting from 30 December 1899 makes up
        // for it: 1 March 1900 becomes 61, as Excel has it.
        putNumber((days - sys_days(1899y / 12 / 30)).count(), Look::Date);
        return dateWidth;
    }

    std::size_t operator()(bool logical) {
        // The last byte tells a logical value from an error code, which shares this record type.
        putCell(Record::LogicalCell, Look::General, 0, U8(logical), U8(0));
        return std::string_view("FALSE").size();
    }

    char* place;
    U16 row = 0;
    U16 column = 0;
    std::string spare;
};

} // namespace

std::string globals(std::span<const std::size_t> sheetSizes) {
    const std::string frame = littleEndian(U16(0), U16(0), U16(20000), U16(12000));
    const std::string barsAndTabs = littleEndian(U16(0x38), U16(0), U16(0), U16(1), U16(600));
    const std::string bytes = begin(0x0005) + record(Record::CodePage, littleEndian(U16(1252))) +
                              record(Record::BookWindow, frame + barsAndTabs) +
                              record(Record::DateMode, littleEndian(U16(0))) + fontsAndLooks();
    // The list is built once with offset 0 just for its length, which offsets of a fixed 4 bytes
    // cannot change. The first sheet then begins right after the real list.
    return bytes + sheetList(sheetSizes, bytes.size() + sheetList(sheetSizes, 0).size());
}

std::string sheetOpening(std::span<const Column> columns, std::span<const std::size_t> widths,
                         std::size_t rows) {
    std::string bytes = begin(0x0010);
    // The names become the cells of row 0. They are gathered apart because the column widths,
    // found in the same loop, go before them.
    std::string names(columns.size() * longestCell, '\0');
    CellCursor cursor{names.data()};
    for (; cursor.column < columns.size(); ++cursor.column) {
        const U16 i = cursor.column;
        const std::size_t width = std::max(widths[i], cursor.putText(columns[i].name, Look::Title));
        // Widths count in 1/256 of a character, with 3 characters to spare: 10 gives 256 * 13 =
        // 3328. The cap of 60 gives 16128, which fits in 16 bits.
        const auto units = U16(256 * (std::min(width, widestColumn) + 3));
        bytes += record(Record::ColumnWidth, littleEndian(i, i, units, U16(Look::General), U32(0)));
    }
    bytes += record(Record::Dimensions,
                    littleEndian(U16(0), U16(rows), U16(0), U16(columns.size()), U16(0)));
    return bytes.append(names.data(), cursor.place);
}

std::string sheetClosing(bool isFirstSheet) {
    constexpr U16 gridAndHeadings = 0x00B6;
    constexpr U16 inFront = 0x0600;
    const auto options = U16(gridAndHeadings | (isFirstSheet ? inFront : 0));
    return record(Record::SheetWindow, littleEndian(options, U64(0))) + record(Record::End);
}

CellEncoder::CellEncoder(std::span<const Column> columns)
    : widths_(columns.size()), bytes_(columns.size() * longestCell, '\0') {}

// `values` needs an entry for each column, and row 0 belongs to the names. The result points into
// `bytes_`, which the next call overwrites.
std::string_view CellEncoder::encode(std::size_t row, std::span<const Value> values) {
    CellCursor cursor{bytes_.data(), U16(row)};
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        cursor.column = U16(i);
        // `std::visit` takes the cursor by reference, so each cell is stored where the last one
        // ended.
        widths_[i] = std::max(widths_[i], std::visit(cursor, values[i]));
    }
    return {bytes_.data(), cursor.place};
}

} // namespace zarn::biff

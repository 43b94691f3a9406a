/*
 * Checks a table file's header and field descriptions on construction, then runs through its
 * records as texts or as typed values. The constructor settles where the records begin, how long
 * one is and where each field lies in it. Both passes look up their fields once, then let
 * `forEachRecord` cut out the records and convert the wanted fields of each. A pass seeks the
 * first record itself and so can be repeated, but passes share the file's position and its one
 * block, so a visitor must not start another.
 */
#include "formats/table_file_reader.h"

#include "formats/bytes.h"
#include "formats/table_file_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zarn {
namespace {

constexpr std::string_view knownVersions = "\x03\x30\x31\x83\xF5";
constexpr std::string_view textualTypes = "CNFDL";
constexpr std::size_t blockSize = 256 << 10; // more than the longest record

Failure notTableFile(const Path& file) {
    return fileFailure(file, "is not a table file (.dbf).");
}

// Most of a text field is padding, so it is passed over eight blanks at a time.
std::string_view withoutPadding(std::string_view bytes) {
    constexpr std::string_view blanks = "        ";
    while (bytes.ends_with(blanks)) {
        bytes.remove_suffix(blanks.size());
    }
    // Takes what the blocks of eight leave, and zero bytes: after "Ann" and 17 blanks, two rounds
    // above leave one blank for this loop. A field of padding alone becomes empty.
    while (bytes.ends_with(' ') || bytes.ends_with('\0')) {
        bytes.remove_suffix(1);
    }
    return bytes;
}

// Other programs write 7 as "7.00", and an ID as "1.23456789E+09".
std::string_view plainNumber(std::string_view text, std::string& spare) {
    text = trimmed(text);
    // A text of digits alone is not parsed, so it keeps its leading zeros.
    if (text.find('.') == std::string_view::npos && text.find('E') == std::string_view::npos) {
        return text;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A fraction such as "1.5" stays as it is stored. The limit of 1e18 keeps the cast below
    // within the range of 64 bits.
    if (error != std::errc() || number != std::trunc(number) || std::abs(number) > 1e18) {
        return text;
    }
    spare = std::to_string(static_cast<std::int64_t>(number));
    return spare;
}

// What a stored field is worth as a value of the type `wanted`. A text may be kept in `spare`.
Value converted(std::string_view bytes, char stored, FieldType wanted, std::string& spare) {
    if (stored == 'I') {
        // The bytes are a binary number, not characters; the signed cast makes 0xFFFFFFFF -1.
        // `readFields` gives a name only to such fields of exactly four bytes.
        spare = std::to_string(static_cast<std::int32_t>(numberAt<U32>(bytes, 0)));
        return toValue(spare, wanted);
    }
    std::string_view text = withoutPadding(bytes);
    if (!isAscii(text)) {
        spare = fromCodePage(text);
        text = spare;
    } else if (stored == 'N' || stored == 'F') {
        text = plainNumber(text, spare);
    } else if (stored == 'D' && wanted == FieldType::Text) {
        spare = Date::parse(text).text();
        text = spare;
    }
    return toValue(text, wanted);
}

// A stored field as a text, by its type. Dates and logical values are put in the forms that their
// readers take; a date of zeros and a logical value that was never set, "?", are none.
std::string_view asText(std::string_view bytes, char stored, std::string& spare) {
    if (stored == 'I') {
        spare = std::to_string(static_cast<std::int32_t>(numberAt<U32>(bytes, 0)));
        return spare;
    }
    std::string_view text = withoutPadding(bytes);
    if (!isAscii(text)) {
        spare = fromCodePage(text);
        return spare;
    }
    if (stored == 'C') {
        return text;
    }
    text = trimmed(text);
    // Nothing is found in an empty text either, so a blank date is none as well as "00000000".
    if (stored == 'D' && text.find_first_not_of('0') == std::string_view::npos) {
        return {};
    }
    if (stored == 'D') {
        // A date that cannot be read falls through and is handed on as it stands in the file.
        if (const std::optional<Date> date = Date::read(text)) {
            spare = date->text();
            return spare;
        }
    }
    return stored == 'L' && text == "?" ? std::string_view() : text;
}

} // namespace

TableFileReader::TableFileReader(const Path& file) : file_(file) {
    // This view lasts only until the next read, so all that is needed from the header is taken
    // before the descriptions are read.
    const std::string_view header = file_.read(dbf::headerSize);
    if (header.size() < dbf::headerSize ||
        knownVersions.find(header[0]) == std::string_view::npos) {
        throw notTableFile(file);
    }
    writer_ = {header[0], header[dbf::flagsAt], header[dbf::codePageAt]};
    records_ = numberAt<U32>(header, dbf::recordCountAt);
    firstRecord_ = numberAt<U16>(header, dbf::firstRecordAt);
    recordSize_ = numberAt<U16>(header, dbf::recordSizeAt);
    // A text file may begin with the "0" or "1" of a version, but holds no zero byte.
    if (firstRecord_ <= dbf::headerSize || header.find('\0') == std::string_view::npos) {
        throw notTableFile(file);
    }
    // In 64 bits the product cannot wrap: 100,000 records of 50,000 bytes are 5,000,000,000, too
    // many for 32. Bytes after the last record do no harm.
    if (file_.size() < firstRecord_ + U64(records_) * recordSize_) {
        throw cutShort();
    }
    readFields(file_.read(firstRecord_ - dbf::headerSize));
}

void TableFileReader::readFields(std::string_view descriptions) {
    // The deletion mark takes byte 0. Fields 20 and 8 wide then begin at 1 and 21 and end at 29,
    // the least that the record size may be.
    std::size_t offset = 1;
    while (descriptions.size() >= dbf::descriptionSize &&
           descriptions[0] != dbf::endOfDescriptions) {
        const std::string_view name = descriptions.substr(0, dbf::typeAt);
        const char type = descriptions[dbf::typeAt];
        // A long text keeps the high byte of its width where a number keeps its decimals.
        const std::size_t width = type == 'C' ? numberAt<U16>(descriptions, dbf::widthAt)
                                              : numberAt<U8>(descriptions, dbf::widthAt);
        const std::size_t decimals = type == 'C' ? 0 : numberAt<U8>(descriptions, dbf::widthAt + 1);
        if (textualTypes.find(type) != std::string_view::npos || (type == 'I' && width == 4)) {
            const std::string text = fromCodePage(name.substr(0, name.find('\0')));
            const std::string title(trimmed(text));
            fields_.push_back({upper(title), title, type, offset, width, decimals});
        } else {
            // A field that no reader takes: the file is not one of ours.
            fields_.push_back({{}, {}, type, offset, width, decimals});
        }
        offset += width;
        descriptions.remove_prefix(dbf::descriptionSize);
    }
    // Every field now lies within a record, so the passes can cut it out unchecked. As `offset`
    // has passed 1, the record size is at least 2 and safe to divide by.
    if (!descriptions.starts_with(dbf::endOfDescriptions) || offset == 1 || offset > recordSize_) {
        throw notTableFile(file_.path());
    }
}

Failure TableFileReader::cutShort() const {
    return fileFailure(file_.path(), "is incomplete: it ends before its last record.");
}

bool TableFileReader::has(std::string_view fieldName) const {
    return find(fieldName) != nullptr;
}

const TableFileReader::StoredField* TableFileReader::find(std::string_view fieldName) const {
    // Fields of types that are not read are kept without a name, and an empty request would match
    // them.
    if (fieldName.empty()) {
        return nullptr;
    }
    // Of two fields with the same name the first is found.
    const auto field = std::ranges::find(fields_, upper(fieldName), &StoredField::name);
    return field == fields_.end() ? nullptr : &*field;
}

std::string TableFileReader::titleOf(std::string_view fieldName) const {
    const StoredField* field = find(fieldName);
    return field ? field->title : std::string();
}

bool TableFileReader::isWrittenFrom(const std::vector<Column>& columns) const {
    // Order and number count too, since the two lists are compared in step: a column more, or two
    // exchanged, is enough to fail. The type's place picks its letter, so place 2 must be stored
    // as "D".
    const auto isWrittenAs = [](const StoredField& stored, const Column& column) {
        return stored.name == upper(column.name) &&
               stored.type == dbf::typeLetters[static_cast<std::size_t>(column.type)] &&
               stored.width == static_cast<std::size_t>(column.width) && stored.decimals == 0;
    };
    return writer_ == std::string{dbf::version, dbf::hasIndex, dbf::windows1252} &&
           std::ranges::equal(fields_, columns, isWrittenAs);
}

void TableFileReader::forEachAsText(const std::vector<std::string>& fieldNames,
                                    const std::function<void(const Cells&)>& visit) {
    // A name that the file lacks gives a null here, and its text stays empty for every record.
    std::vector<const StoredField*> sources;
    sources.reserve(fieldNames.size());
    for (const std::string& name : fieldNames) {
        sources.push_back(find(name));
    }
    std::vector<std::string_view> texts(fieldNames.size());
    // One spare for each field, so that a converted text is not overwritten by the next field's
    // before the row is visited.
    std::vector<std::string> spares(fieldNames.size());
    std::size_t record = 0;
    forEachRecord([&](std::string_view bytes) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (const StoredField* source = sources[i]) {
                texts[i] =
                    asText(bytes.substr(source->offset, source->width), source->type, spares[i]);
            }
        }
        // Deleted records are visited and counted too, so the number is the record's place in the
        // file, from 1. The texts may point into the block or the spares and last only for this
        // call.
        visit({texts, bytes[0] == dbf::deletionMark, ++record});
    });
}

void TableFileReader::forEachRow(
    const std::vector<Column>& columns,
    const std::function<void(const std::vector<Value>&, bool deleted)>& visit) {
    std::vector<const StoredField*> sources;
    std::vector<Value> row;
    for (const Column& column : columns) {
        sources.push_back(find(column.name));
        // A column that the file lacks keeps this value, made from an empty text, in every row.
        row.push_back(toValue({}, column.type));
    }
    std::vector<std::string> spares(columns.size());
    forEachRecord([&](std::string_view record) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (const StoredField* source = sources[i]) {
                row[i] = converted(record.substr(source->offset, source->width), source->type,
                                   columns[i].type, spares[i]);
            }
        }
        visit(row, record[0] == dbf::deletionMark);
    });
}

void TableFileReader::forEachRecord(const std::function<void(std::string_view)>& visit) {
    file_.seek(firstRecord_);
    for (std::size_t left = records_; left > 0;) {
        // Only whole records are read, so none is split between two blocks: at 100 bytes each,
        // 2,621 fit into 262,144.
        const std::size_t count = std::min(left, blockSize / recordSize_);
        const std::string_view block = file_.read(count * recordSize_);
        // The constructor found the file long enough, so a short block means that it has shrunk
        // since.
        if (block.size() < count * recordSize_) {
            throw cutShort();
        }
        for (std::size_t i = 0; i < count; ++i) {
            visit(block.substr(i * recordSize_, recordSize_));
        }
        left -= count;
    }
}

} // namespace zarn

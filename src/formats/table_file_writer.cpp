/*
 * Writes a table and its index side by side, one record at a time. The constructor puts down the
 * header with a record count of 0; `add` appends a record and hands its keys to the index builder;
 * `finish` fills in the count, writes the index and commits both files. `finish` must therefore
 * come once, after the last `add`.
 */
#include "formats/table_file_writer.h"

#include "formats/bytes.h"
#include "formats/input_file.h"
#include "formats/table_file_layout.h"

namespace zarn {
namespace {

constexpr std::string_view endOfFile = "\x1A";

Path indexBeside(const Path& table) {
    // A table named list.cdx would share its path with its own index. Comparing in capitals
    // catches .Cdx as well.
    if (upper(pathText(table.extension())) == ".CDX") {
        throw fileFailure(table, "is the name of an index file. Choose a name that ends in .dbf.");
    }
    return Path(table).replace_extension(".cdx");
}

std::string header(const std::vector<Column>& columns, Date today) {
    std::string descriptions;
    // Starts at 1 for the deletion mark that precedes the fields of a record: widths of 10 and 5
    // give 16.
    std::size_t recordSize = 1;
    for (const Column& column : columns) {
        const std::string nameAndType = zeroFilled(upper(column.name), dbf::typeAt) +
                                        dbf::typeLetters[static_cast<std::size_t>(column.type)];
        descriptions +=
            zeroFilled(zeroFilled(nameAndType, dbf::widthAt) + littleEndian(U8(column.width)),
                       dbf::descriptionSize);
        recordSize += column.width;
    }
    descriptions += dbf::endOfDescriptions;
    const std::string sizes =
        littleEndian(U8(dbf::version), U8(today.year() - 1900), U8(today.month()), U8(today.day()),
                     U32(0), U16(dbf::headerSize + descriptions.size()), U16(recordSize));
    return zeroFilled(sizes, dbf::flagsAt) +
           littleEndian(U8(dbf::hasIndex), U8(dbf::windows1252), U16(0)) + descriptions;
}

} // namespace

TableFileWriter::TableFileWriter(const Path& file, std::vector<Column> columns,
                                 std::vector<IndexTag> tags, Date today)
    : table_(file), indexFile_(indexBeside(file)), columns_(std::move(columns)),
      index_(std::move(tags)) {
    table_.write(header(columns_, today));
}

void TableFileWriter::add(const std::vector<Value>& row, const std::vector<IndexKey>& keys,
                          bool deleted) {
    record_ = deleted ? dbf::deletionMark : ' ';
    appendFixedWidth(record_, columns_, row);
    table_.write(record_);
    index_.add(keys);
    ++records_;
}

void TableFileWriter::finish() {
    table_.write(endOfFile);
    // Replaces the 0 that `header` had to write before the records were counted.
    table_.overwrite(dbf::recordCountAt, littleEndian(records_));
    index_.writeTo(indexFile_);
    // Comes before the table's commit, so that a failure to write out the index keeps the table
    // from taking its place too.
    indexFile_.flush();
    table_.commit();
    try {
        indexFile_.commit();
    } catch (const Failure& failure) {
        // Two files cannot take their places in one step. An earlier index would now be wrong.
        std::error_code ignored;
        std::filesystem::remove(indexFile_.path(), ignored);
        throw failure.withOutcome(pathText(table_.path().filename()) +
                                  " was written and can be used without it.");
    }
}

} // namespace zarn

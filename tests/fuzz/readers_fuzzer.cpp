// Hands each input to every reader. A reader may refuse it with a Failure; it may not crash, hang
// or hand out a text that is not UTF-8. scripts/fuzz builds and runs this.
#include "formats/table_file_reader.h"
#include "formats/text_reader.h"

#include <QTemporaryFile>

#include <cstdlib>

namespace zarn {
namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void checkText(std::string_view text) {
    require(QByteArrayView(text).isValidUtf8());
    const Text<5> field = text;
    require(QByteArrayView(field.view()).isValidUtf8());
    Date::parse(text);
    numericValue(text);
}

void checkRow(const DelimitedLine& line) {
    require(!line.cells.empty());
    for (const std::string_view cell : line.cells) {
        checkText(cell);
    }
}

void checkRecord(const FixedLine& line) {
    checkText(line.field(1, 3));
    checkText(line.field(31, 8));
}

void readAsTable(const Path& file) {
    struct Record {
        Text<5> text;
        Number<12> number;
        Date date;
        bool logical = false;
    };
    // Whatever the type of the file's field "a", it is read as each of ours.
    const Record example;
    FieldLister add(example);
    add("a", example.text);
    add("a", example.number);
    add("a", example.date);
    add("a", example.logical);
    TableFileReader(file).forEach(add.fields,
                                  [](const Record& record, bool) { checkText(record.text); });
    TableFileReader(file).forEachAsText(
        {"a"}, [](const TableFileReader::Cells& cells) { checkText(cells.texts[0]); });
}

void readEveryWay(const Path& file) {
    const std::function<void()> readers[] = {
        [&] { readDelimited(file, Separator::Comma, checkRow); },
        [&] { readDelimited(file, Separator::Tab, checkRow); },
        [&] { readFixedWidth(file, checkRecord); },
        [&] { readAsTable(file); },
    };
    for (const auto& read : readers) {
        try {
            read();
        } catch (const Failure&) {
            continue;
        }
    }
}

} // namespace
} // namespace zarn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static QTemporaryFile file;
    zarn::require(file.isOpen() || file.open());
    file.seek(0);
    file.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size));
    file.resize(static_cast<qint64>(size));
    zarn::readEveryWay(file.filesystemFileName());
    return 0;
}

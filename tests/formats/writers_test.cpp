/*
 * Writes the same few rows as text, as a workbook and as a table file with its index, then
 * compares the bytes or reads the files back with the helpers of other_readers.h. The fixture's
 * text, workbook and table methods each write one complete file into a temporary folder and return
 * its path, always under the same name, so a second call replaces the first file. The tests of
 * failures rely on this: they take a picture of the folder, make a write fail over the earlier
 * files, and demand that nothing has changed.
 */
#include "formats/table_file_writer.h"
#include "formats/text_writer.h"
#include "formats/workbook_writer.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/other_readers.h"

#include <gmock/gmock.h>

namespace zarn {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// "Lname" is in mixed case on purpose of the comparisons: the CSV heading has it in lower case,
// the workbook as given and the table file in capitals.
const std::vector<Column> columns{{"psid", FieldType::Number, 12},
                                  {"Lname", FieldType::Text, 12},
                                  {"zip", FieldType::Text, 5},
                                  {"dob", FieldType::Date, 8},
                                  {"met", FieldType::Logical, 1}};

// Values at the edges: a number that fills its 12 places, a negative one, a leap day, an empty
// date, a date before 1900, and a zip whose leading zero is lost if it is ever treated as a
// number.
const std::vector<std::vector<Value>> rows{
    {std::int64_t{123456789012}, "Muñoz"sv, "02134"sv, Date(2016, 2, 29), true},
    {std::int64_t{-7}, "O'Neil, \"Š\""sv, ""sv, Date(), false},
    {std::int64_t{0}, ""sv, "x"sv, Date(1899, 12, 31), false}};

// The expression is not applied to the keys by the writer: table() passes the name as it stands,
// and the test reads back "Muñoz", not capitals.
const std::vector<IndexTag> tags{{"psid", "psid"}, {"names", "UPPER(lname)", 12}};

class WritersTest : public testing::Test {
protected:
    // Each of these writes `count` rows, going round the three above.
    Path text(TextForm form, std::size_t count = rows.size()) {
        TextWriter writer(folder / "out.txt", columns, form);
        return written(writer, count, "out.txt");
    }

    Path workbook(std::size_t count = rows.size()) {
        WorkbookWriter writer(folder / "out.xls", columns);
        return written(writer, count, "out.xls");
    }

    Path table(std::size_t count = rows.size()) {
        TableFileWriter writer(folder / "out.dbf", columns, tags, Date(2026, 3, 5));
        for (std::size_t i = 0; i < count; ++i) {
            const std::vector<Value>& row = rows[i % rows.size()];
            // The keys follow the order of the tags. Only the second record of the file is marked
            // as deleted, not each later copy of that row.
            writer.add(row, {std::get<std::int64_t>(row[0]), toText(row[1])}, i == 1);
        }
        writer.finish();
        return folder / "out.dbf";
    }

    Path written(auto& writer, std::size_t count, std::string_view name) {
        for (std::size_t i = 0; i < count; ++i) {
            writer.add(rows[i % rows.size()]);
        }
        writer.finish();
        return folder / name;
    }

    // Maps each path in the folder to its bytes, so a comparison shows a changed file and also a
    // temporary one left behind.
    std::map<Path, std::string> allFiles() const {
        std::map<Path, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            files[entry.path()] = contentsOf(entry.path());
        }
        return files;
    }

    TemporaryFolder folder;
};

// Text goes out in Windows-1252, ñ as \xF1. The delimited forms quote text and double the quotes
// in it, and an empty text is "" while an empty date is nothing at all. Fixed width neither quotes
// nor doubles: it sets -7 to the right of its 12 places, fills text on the right, and leaves
// blanks for an empty date.
TEST_F(WritersTest, WritesEachFormOfText) {
    EXPECT_EQ(contentsOf(text(TextForm::Delimited)),
              "123456789012,\"Mu\xF1oz\",\"02134\",20160229,T\r\n"
              "-7,\"O'Neil, \"\"\x8A\"\"\",\"\",,F\r\n"
              "0,\"\",\"x\",18991231,F\r\n");
    EXPECT_EQ(contentsOf(text(TextForm::Csv, 2)),
              "psid,lname,zip,dob,met\r\n"
              "123456789012,\"Mu\xF1oz\",\"02134\",02/29/2016,T\r\n"
              "-7,\"O'Neil, \"\"\x8A\"\"\",\"\",,F\r\n");
    EXPECT_EQ(contentsOf(text(TextForm::FixedWidth, 2)),
              "123456789012Mu\xF1oz       0213420160229T\r\n"
              "          -7O'Neil, \"\x8A\"              F\r\n");
}

TEST_F(WritersTest, AWorkbookKeepsValuesAndTheirTypes) {
    const Path file = workbook();
    EXPECT_THAT(readWorkbook(file),
                ElementsAre(Row{"psid", "Lname", "zip", "dob", "met"},
                            Row{"123456789012", "Muñoz", "02134", "02/29/2016", "T"},
                            Row{"-7", "O'Neil, \"Š\"", "", "", "F"},
                            Row{"0", "", "x", "12/31/1899", "F"}));
    const std::vector<Row> types = workbookCellTypes(file);
    // Reading the texts alone would not show whether a date was stored as a date. An empty text
    // and an empty date become empty cells, but false stays a logical value.
    EXPECT_EQ(types.at(1), (Row{"number", "text", "text", "date", "logical"}));
    EXPECT_EQ(types.at(2), (Row{"number", "text", "empty", "empty", "logical"}));
    EXPECT_EQ(readWorkbook(workbook(0)).size(), 1U);
}

// At 17 MB, the list of the container's allocation sectors fills its header and two more sectors.
TEST_F(WritersTest, ALongWorkbookGoesOnInFurtherSheets) {
    const std::string filler(250, 'x');
    const Path file = folder / "long.xls";
    WorkbookWriter writer(file, {{"n", FieldType::Number, 5}, {"a"}, {"b"}, {"c"}, {"d"}});
    // A sheet takes 16384 rows with its headings, so the first ends at number 16383. The last two
    // numbers go to a second sheet, which repeats the headings.
    for (std::int64_t n = 1; n <= 16385; ++n) {
        writer.add({n, filler, filler, filler, filler});
    }
    writer.finish();

    const std::vector<Row> first = readWorkbook(file);
    ASSERT_EQ(first.size(), 16384U);
    EXPECT_EQ(first.back()[0], "16383");
    EXPECT_THAT(readWorkbook(file, 1),
                ElementsAre(first.front(), Row{"16384", filler, filler, filler, filler},
                            Row{"16385", filler, filler, filler, filler}));
}

TEST_F(WritersTest, ATableFileKeepsValuesAndDeletionMarksAndHasItsIndex) {
    // The helper gives the deleted record last, with "*" as an extra cell, although it is the
    // second in the file.
    EXPECT_THAT(readTableFile(table()),
                ElementsAre(Row{"PSID", "LNAME", "ZIP", "DOB", "MET"},
                            Row{"123456789012", "Muñoz", "02134", "02/29/2016", "T"},
                            Row{"0", "", "x", "12/31/1899", "F"},
                            Row{"-7", "O'Neil, \"Š\"", "", "", "F", "*"}));
    const Path index = folder / "out.cdx";
    // Each entry is the key, a blank and the record number, so " 3" is the empty name of record 3.
    // Deleted record 2 stays in the index, and the numeric keys are in order of value, with -7
    // before 0.
    EXPECT_EQ(readIndexTag(index, "NAMES"), (Row{" 3", "Muñoz 1", "O'Neil, \"Š\" 2"}));
    EXPECT_EQ(readIndexTag(index, "PSID", true), (Row{"-7 2", "0 3", "123456789012 1"}));

    EXPECT_EQ(readTableFile(table(0)).size(), 1U);
    EXPECT_EQ(readIndexTag(index, "NAMES"), Row{});
}

TEST_F(WritersTest, AnIndexOfSeveralLevelsKeepsEqualKeysInRecordOrder) {
    table(3000);
    Row expected;
    // Each of the three keys occurs 1000 times. The empty key belongs to records 3, 6, 9 and so
    // on, and comes first because the keys are listed in index order.
    for (const auto& [key, first] : {std::pair{"", 3}, {"Muñoz", 1}, {"O'Neil, \"Š\"", 2}}) {
        for (int record = first; record <= 3000; record += 3) {
            // The brackets make a std::string first; key is a plain pointer, to which a literal
            // cannot be added.
            expected.push_back(key + (" " + std::to_string(record)));
        }
    }
    EXPECT_EQ(readIndexTag(folder / "out.cdx", "NAMES"), expected);
}

TEST_F(WritersTest, AFailedWriteNamesTheFileAndLeavesTheEarlierFilesWhole) {
    text(TextForm::Csv);
    workbook();
    table();
    const auto before = allFiles();
    // Both a few rows and many are tried, so that the limit is met early and late in the writing.
    // In the last case the earlier table file must also stay, although the new one could have been
    // written.
    const std::tuple<std::string, rlim_t, std::function<void()>> cases[] = {
        {"out.txt", 1000, [&] { text(TextForm::Csv, 100); }},
        {"out.txt", 1000, [&] { text(TextForm::Csv, 20000); }},
        {"out.xls", 1000, [&] { workbook(100); }}, // while the cells are set aside
        {"out.xls", 1000, [&] { workbook(2); }},
        {"out.dbf", 1000, [&] { table(100); }},
        {"out.cdx", 1000, [&] { table(2); }}, // the table file itself would fit
    };
    for (const auto& [name, bytes, write] : cases) {
        // The limit lasts as long as this call and ends when the exception leaves it. The work is
        // copied into the lambda under names of its own.
        const auto writeToFullDisk = [limit = bytes, work = write] {
            const FileSizeLimit full(limit);
            work();
        };
        EXPECT_THAT(writeToFullDisk, ThrowsMessage<Failure>(StartsWith(
                                         name + " could not be written (File too large).")));
        EXPECT_EQ(allFiles(), before) << name;
    }
}

TEST_F(WritersTest, AFullDiskIsSaidToBeFull) {
    // The system's own full disk, where it has one.
    const Path device = "/dev/full";
    // Unbuffered, so that the error appears at the write itself and not at a later flush.
    QFile full(QString::fromStdString(pathText(device)));
    if (!std::filesystem::is_character_file(device) ||
        !full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        GTEST_SKIP() << "This system has no device that is always full.";
    }
    // Supplies the name for the message only; the bytes go to the device.
    const OutputFile output(folder / "out.xls");
    EXPECT_THAT([&] { output.writeFully(full, "cells"); },
                ThrowsMessage<Failure>(
                    "out.xls could not be written: the disk is full. Nothing was changed."));
}

TEST_F(WritersTest, RefusesAPlaceThatCannotTakeTheFile) {
    const Path gone = folder / "gone";
    EXPECT_THAT([&] { WorkbookWriter(gone / "a.xls", columns); },
                ThrowsMessage<Failure>("a.xls could not be written (there is no folder " +
                                       pathText(gone) + "). Nothing was changed."));
    EXPECT_THROW(TextWriter(folder.path(), columns, TextForm::Csv), Failure);
    // The index is named after the table file with the extension cdx, so a table file that already
    // has it, in whatever case, would claim the same name.
    EXPECT_THROW(TableFileWriter(folder / "a.CDX", columns, tags, Date()), Failure);
    // A refusal must come before anything is created, temporary files included.
    EXPECT_TRUE(allFiles().empty());
}

} // namespace
} // namespace zarn

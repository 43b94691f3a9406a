/*
 * Reads table files of three origins: those of the program's own writer, those of another writer,
 * and one put together byte by byte. Records are read either into a `Pupil`, converting each field
 * to the member's type, or as the text that each field holds. The helpers flatten a record into
 * one line with a bar after each value, so a test can compare whole files at once. The last test
 * damages the handmade file in one place at a time and expects the constructor to refuse it.
 */
#include "formats/bytes.h"
#include "formats/table_file_reader.h"
#include "formats/table_file_writer.h"
#include "support/files.h"
#include "support/other_readers.h"

#include <gmock/gmock.h>

namespace zarn {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

struct Pupil {
    Number<12> psid;
    Text<10> lname;
    Text<2> grade;
    Date dob;
    bool met = false;
};

Fields<Pupil> pupilFields() {
    // Serves only to show the lister where each member lies. The list outlives it and is applied
    // to other pupils, and its order is the order of the columns and of the texts below.
    const Pupil pupil;
    FieldLister add(pupil);
    add("psid", pupil.psid);
    add("lname", pupil.lname);
    add("grade", pupil.grade);
    add("dob", pupil.dob);
    add("met", pupil.met);
    return add.fields;
}

Row pupilsOf(const Path& file) {
    const Fields<Pupil> fields = pupilFields();
    Row pupils;
    TableFileReader(file).forEach(fields, [&](const Pupil& pupil, bool deleted) {
        // A deleted record gets a star in front, as in "*0|Zoë|||F|", and a blank number reads as
        // 0.
        std::string& text = pupils.emplace_back(deleted ? "*" : "");
        for (const Value& value : valuesOf(fields, pupil)) {
            text += toText(value) + "|";
        }
    });
    return pupils;
}

// Version 0x30, with its 263 further bytes of header: a binary PSID, a time stamp, and a name
// filled with zero bytes.
std::string handMadeFile() {
    const auto field = [](const char* name, char type, U8 width) {
        // A description takes 32 bytes: the name filled to 11, the type right after it, and the
        // width at offset 16.
        return zeroFilled(zeroFilled(zeroFilled(name, 11) + type, 16) + littleEndian(width), 32);
    };
    // The sizes must agree with what follows. The header is 32 + 3 * 32 + 264 = 392 bytes, and a
    // record is 1 for the deletion mark + 4 + 8 + 6 = 19. The PSID has the byte of a space at both
    // ends, so trimming it like text would spoil it; whole, it is 536870944.
    return zeroFilled(littleEndian(U8(0x30), U8(26), U8(3), U8(5), U32(1), U16(392), U16(19)), 32) +
           field("psid", 'I', 4) + field("dob", 'T', 8) + field("Lname", 'C', 6) +
           zeroFilled("\r", 264) + " " + littleEndian(U32(0x20000020)) + "20160229" +
           zeroFilled("Zo\xEB", 6);
}

TEST(TableFileReader, ReadsBackWhatWasWrittenOverManyBlocks) {
    const TemporaryFolder folder;
    const Fields<Pupil> fields = pupilFields();
    TableFileWriter writer(folder / "a.dbf", columnsOf(fields), {}, Date(2026, 3, 5));
    Row expected;
    // Each pass adds a deleted record and an empty one, 20000 in all, so a slip between blocks
    // would shift or lose a line. The leading space of the name has to survive.
    for (std::int64_t psid = 1; psid <= 10000; ++psid) {
        writer.add(valuesOf(fields, Pupil{psid, " Muñoz", "-1", Date(2016, 2, 29), true}), {},
                   true);
        writer.add(valuesOf(fields, Pupil{}), {}, false);
        expected.push_back("*" + std::to_string(psid) + "| Muñoz|-1|02/29/2016|T|");
        expected.emplace_back("0||||F|");
    }
    writer.finish();
    // The table must be readable without the index file beside it.
    std::filesystem::remove(folder / "a.cdx");
    EXPECT_EQ(pupilsOf(folder / "a.dbf"), expected);
}

TEST(TableFileReader, TakesAnotherWritersFieldsByNameAndConvertsThem) {
    const TemporaryFolder folder;
    writeForeignTableFile(folder / "a.dbf",
                          {"DOB C 10", "NOTES M 10", "GRADE N 6 2", "LNAME C 30", "PSID C 15"},
                          {{"2/29/2016", "a memo", "7", "Muñoz-Wolstenholme", " 0042"},
                           {"", "", "", "Zoë", "", "*"}});
    // The name is cut to 10 characters, not bytes: "Muñoz-Wols" takes 11 bytes in UTF-8. " 0042"
    // becomes 42, and the missing MET column leaves its member at F.
    EXPECT_EQ(pupilsOf(folder / "a.dbf"), (Row{"42|Muñoz-Wols|7|02/29/2016|F|", "*0|Zoë|||F|"}));
    const TableFileReader reader(folder / "a.dbf");
    EXPECT_TRUE(reader.has("psid"));
    EXPECT_FALSE(reader.has("met"));
    // The file does have a NOTES column, but a memo is not offered as a field.
    EXPECT_FALSE(reader.has("notes"));

    writeForeignTableFile(folder / "b.dbf", {"PSID F 20 4", "LNAME D 8", "MET L 1"},
                          {{"123456789012", "20160229", "1"}});
    // A date read into a text member arrives written out, and its 10 characters just fill `lname`.
    EXPECT_EQ(pupilsOf(folder / "b.dbf"), Row{"123456789012|02/29/2016|||T|"});

    // The time stamp is left blank, although its eight bytes would make a valid date in a date
    // field.
    EXPECT_EQ(pupilsOf(folder.write("c.dbf", handMadeFile())), Row{"536870944|Zoë|||F|"});
}

// What each record holds, as texts that the readers of values take.
Row textsOf(const Path& file, const std::vector<std::string>& names) {
    Row records;
    TableFileReader(file).forEachAsText(names, [&](const TableFileReader::Cells& cells) {
        // Starts with the record's number, counted from 1, so "2*|" is the second record, deleted.
        std::string& text =
            records.emplace_back(std::to_string(cells.record) + (cells.deleted ? "*" : "") + "|");
        for (const std::string_view cell : cells.texts) {
            text += std::string(cell) + "|";
        }
    });
    return records;
}

TEST(TableFileReader, GivesEachFieldAsTheTextThatItHolds) {
    const TemporaryFolder folder;
    writeForeignTableFile(folder / "a.dbf",
                          {"LNAME C 10", "GRADE N 8 2", "DOB D 8", "MET L 1", "GPA F 12 4"},
                          {{" Muñoz", "7", "20160229", "1", "3.85"}, {"", "", "", "", "", "*"}});
    // Cells follow the names asked for, not the file's order, and a name that the file lacks gives
    // an empty cell. Numbers keep the decimals of their column: 3.85 in a column with four becomes
    // 3.8500.
    EXPECT_EQ(textsOf(folder / "a.dbf", {"gpa", "met", "dob", "grade", "lname", "notes"}),
              (Row{"1|3.8500|T|02/29/2016|7.00| Muñoz||", "2*|||||||"}));
    EXPECT_EQ(textsOf(folder.write("b.dbf", handMadeFile()), {"psid", "lname", "dob"}),
              Row{"1|536870944|Zoë||"});

    const Fields<Pupil> fields = pupilFields();
    TableFileWriter(folder / "ours.dbf", columnsOf(fields), {}, Date(2026, 3, 5)).finish();
    const TableFileReader ours(folder / "ours.dbf");
    EXPECT_TRUE(ours.isWrittenFrom(columnsOf(fields)));
    // The whole list of columns has to match; the first column alone is not enough, even though
    // the file begins with it.
    EXPECT_FALSE(ours.isWrittenFrom({columnsOf(fields).front()}));
    EXPECT_FALSE(TableFileReader(folder / "a.dbf").isWrittenFrom(columnsOf(fields)));
    EXPECT_EQ(TableFileReader(folder / "a.dbf").titleOf("lname"), "LNAME");
}

TEST(TableFileReader, RefusesShortAndForeignFilesBeforeAnyRecord) {
    const std::string whole = handMadeFile();
    // Overwrites as many bytes as it is given in a copy, so the length stays the same and only the
    // field at that offset is wrong: 4 holds the record count, 8 the header's length and 10 the
    // record's.
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        return std::string(whole).replace(offset, bytes.size(), bytes);
    };
    const std::string foreign = "a.dbf is not a table file";
    const std::string cutShort = "a.dbf is incomplete";
    // The last case also guards the arithmetic. In 32 bits, 392 + 4294967295 * 19 wraps round to
    // 373, less than the file's 411 bytes, and the file would pass as complete.
    const std::pair<std::string, std::string> cases[] = {
        {"", foreign},
        {"1\t2\t3\ta text that begins like a version\n", foreign},
        {with(0, "\x04"), foreign},
        {with(8, littleEndian(U16(20))), foreign},  // records begin within the header
        {with(8, littleEndian(U16(100))), foreign}, // or within the descriptions
        {with(10, littleEndian(U16(18))), foreign}, // the fields are wider than the record
        {with(10, littleEndian(U16(0))), foreign},
        {whole.substr(0, 100), cutShort},
        {whole.substr(0, whole.size() - 1), cutShort},
        {with(4, littleEndian(U32(0xFFFFFFFF))), cutShort},
    };
    const TemporaryFolder folder;
    for (const auto& [bytes, message] : cases) {
        const Path file = folder.write("a.dbf", bytes);
        // Constructing the reader must be enough to throw. The braces matter: with parentheses the
        // statement would declare a new variable called `file`.
        EXPECT_THAT([&] { TableFileReader{file}; }, ThrowsMessage<Failure>(StartsWith(message)));
    }
}

} // namespace
} // namespace zarn

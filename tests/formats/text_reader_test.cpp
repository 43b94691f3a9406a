/*
 * Writes small byte strings to a temporary folder, reads them back through readDelimited,
 * readFixedWidth and IdCells, and compares the lines handed to the callback, or the message of the
 * Failure, with what each case expects. Most tests walk a table of cases, so a new rule is usually
 * a new entry, and the case's name or size is printed when it fails. The IdCells tests keep an
 * order of calls: one object is made for the file, judges each line during the read, and says at
 * the end whether any ID was found.
 */
#include "core/failure.h"
#include "core/text.h"
#include "formats/text_reader.h"
#include "support/files.h"

#include <gmock/gmock.h>

namespace zarn {
namespace {

using namespace std::string_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

// Each row as "line number:cell|cell".
Row rowsOf(const Path& file, Separator separator = Separator::Comma) {
    // The number is the one the reader gives, so skipped lines show as gaps. An empty cell shows
    // as nothing between two bars: the four cells of ", a ,\"\"," become "1:| a ||", with the
    // blanks around the a kept.
    Row rows;
    readDelimited(file, separator, [&](const DelimitedLine& line) {
        rows.push_back(std::to_string(line.number) + ":" +
                       join({line.cells.begin(), line.cells.end()}, "|"));
    });
    return rows;
}

TEST(TextReader, SplitsRowsAndValues) {
    struct Case {
        std::string name;
        std::string bytes;
        Row rows;
        // Last and with a default, so that only the tab cases need to name it.
        Separator separator = Separator::Comma;
    };
    // Between tabs, quotes are removed only where they enclose the whole value; a lone quote or
    // one that closes early stays as text and does not carry the value past its line end. Without
    // a mark the encoding is settled for the whole file: \xC9\x92 would be a valid UTF-8 pair, but
    // the \xEB on the next line is not, so both lines are read as Windows-1252. With a UTF-8 mark,
    // a line that is not valid UTF-8 is read in the code page by itself.
    const Case cases[] = {
        {"empty file", "", {}},
        {"line ends", "a\r\nb\nc\rd", {"1:a", "2:b", "3:c", "4:d"}},
        {"empty lines count but are no rows", "\n\r\na\r\r\nb\n\n", {"3:a", "5:b"}},
        {"Ctrl+Z on its own line", "a\r\n\x1A", {"1:a"}},
        {"Ctrl+Z after a value", "a,b\x1A", {"1:a|b"}},
        {"empty values and blanks", ", a ,\"\",", {"1:| a ||"}},
        {"quoted", "\"O'Neil, \"\"Jo\"\"\",2", {"1:O'Neil, \"Jo\"|2"}},
        {"blanks around quotes", "a, \"b,c\" ,d", {"1:a|b,c|d"}},
        {"quote within a value", "5'2\",b", {"1:5'2\"|b"}},
        {"line ends in quotes", "\"a\r\n\r\nb\",c\r\nd", {"1:a\n\nb|c", "4:d"}},
        {"tabs", "a,b\t\t c\t", {"1:a,b|| c|"}, Separator::Tab},
        {"tabs, wholly quoted", "\"a, \"\"b\"\"\"\t\"\"", {"1:a, \"b\"|"}, Separator::Tab},
        {"tabs, other quotes",
         "\"Jo\" or \"Al\"\t\"\t\"x\nb\"",
         {"1:\"Jo\" or \"Al\"|\"|\"x", "2:b\""},
         Separator::Tab},
        {"UTF-8", "Muñoz,€", {"1:Muñoz|€"}},
        {"UTF-8 with a mark", "\xEF\xBB\xBF\"Muñoz\"", {"1:Muñoz"}},
        {"a line added to it in the code page", "\xEF\xBB\xBFZoë\nZo\xEB", {"1:Zoë", "2:Zoë"}},
        {"UTF-16", unicodeText("Muñoz,€\r\n😀"), {"1:Muñoz|€", "2:😀"}},
        {"UTF-16, high byte first", unicodeText("Muñoz,€", false), {"1:Muñoz|€"}},
        {"Windows-1252", "Mu\xF1oz,\x80", {"1:Muñoz|€"}},
        {"Windows-1252 that begins like UTF-8", "JOS\xC9\x92S\nZo\xEB", {"1:JOSÉ’S", "2:Zoë"}},
    };
    const TemporaryFolder folder;
    for (const Case& c : cases) {
        EXPECT_EQ(rowsOf(folder.write("in.txt", c.bytes), c.separator), c.rows) << c.name;
    }
}

// The filler grows from 65526 to 65536 bytes, which moves a boundary at 65536 through all that
// follows it. At 65528 it falls between \r and \n, at 65530 inside the four bytes of the emoji,
// and at 65534 inside the three bytes of the euro sign. In UTF-16 the filler takes two bytes a
// character, so the same sizes lead up to twice that boundary.
TEST(TextReader, KeepsCharactersAndLineEndsThatStraddleABlock) {
    const TemporaryFolder folder;
    for (std::size_t size = 65536 - 10; size <= 65536; ++size) {
        const std::string filler(size, 'x');
        // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both strings of some
        // 65,000 characters on a failure; the size is enough to find the case.
        EXPECT_TRUE(rowsOf(folder.write("in.txt", filler + "€😀\r\nb")) ==
                    (Row{"1:" + filler + "€😀", "2:b"}))
            << size;
        EXPECT_TRUE(rowsOf(folder.write("in.txt", unicodeText(filler + "€😀\r\nb"))) ==
                    (Row{"1:" + filler + "€😀", "2:b"}))
            << size;
    }
}

TEST(TextReader, RefusesNamingTheFileAndTheLine) {
    const std::string notText = "in.csv is not a text file.";
    const std::string neverClosed = "in.csv, line 2: a quotation mark is never closed.";
    const std::pair<std::string, std::string> cases[] = {
        {"%PDF-1.7\n", notText},
        {"PK\x03\x04\x14", notText},
        {"a,b\nc\0d"s, notText},
        {unicodeText("a\0b"s), notText},
        {"a\n1,\"Smith\n2,Jones\n", neverClosed},
        {"a\n1,\"Smith\n2,\"Jones\"\n", neverClosed},
        {"a\n" + std::string(5'000'000, 'x'), "in.csv, line 2: the line is too long"},
    };
    const TemporaryFolder folder;
    for (const auto& [bytes, message] : cases) {
        const Path file = folder.write("in.csv", bytes);
        // Only the start of the message is compared, so wording after it may change without
        // breaking this test.
        EXPECT_THAT([&] { rowsOf(file); }, ThrowsMessage<Failure>(StartsWith(message)));
    }
    EXPECT_THAT([&] { rowsOf(folder / "gone.csv"); },
                ThrowsMessage<Failure>(StartsWith("gone.csv could not be read (")));
    // A folder opened as if it were a file must end in a Failure too, not in an empty result.
    EXPECT_THROW(rowsOf(folder.path()), Failure);
}

// A file is of the other form only where every line that holds a separator holds more of the
// other one: a name "Smith, Jr." stays in its tab file, and a line of one column decides nothing.
TEST(TextReader, TellsAFileSavedWithTheOtherSeparator) {
    const std::string tabs = "in.txt has tabs between its columns; this import reads a CSV file "
                             "(comma delimited). Nothing was changed.";
    const std::string commas = "in.txt has commas between its columns; this import reads a "
                               "tab-delimited text file. Nothing was changed.";
    struct Case {
        std::string name;
        std::string bytes;
        Separator separator;
        // Compared as the whole message; an empty one means that the file is read at the first
        // attempt.
        std::string refusal;
        Row rows; ///< where it is not refused, or where the other form is read
    };
    // A tab inside a quoted value does not count as a separator, so "1,\"Alder\tMain\",4" stays a
    // comma file. A tie decides nothing either: "a,b\tc" has one of each and is read in the form
    // that was asked for.
    const Case cases[] = {
        {"tabs at a comma import",
         "ID\tName\n\n1\tLee\n",
         Separator::Comma,
         tabs,
         {"1:ID|Name", "3:1|Lee"}},
        {"tabs, a value holding commas",
         "ID\tName\tGrade\tSchool\n1\tSmith, Jr.\t4\tAlder, Main\n",
         Separator::Comma,
         tabs,
         {"1:ID|Name|Grade|School", "2:1|Smith, Jr.|4|Alder, Main"}},
        {"tabs, as Unicode text",
         unicodeText("ID\tName\r\n1\tMuñoz\r\n"),
         Separator::Comma,
         tabs,
         {"1:ID|Name", "2:1|Muñoz"}},
        {"commas at a tab import",
         "ID,Name\n1,\"Lee, Ann\"\n",
         Separator::Tab,
         commas,
         {"1:ID|Name", "2:1|Lee, Ann"}},
        {"a tab file with commas in a name",
         "1\tSmith, Jr.\t4\n",
         Separator::Tab,
         "",
         {"1:1|Smith, Jr.|4"}},
        {"a tab file with a line of one column",
         "Printed 10/20/2025, page 1\n1\tLee\n",
         Separator::Tab,
         "",
         {"1:Printed 10/20/2025, page 1", "2:1|Lee"}},
        {"a comma file with a tab in a quoted value",
         "1,\"Alder\tMain\",4\n",
         Separator::Comma,
         "",
         {"1:1|Alder\tMain|4"}},
        {"as many of each", "a,b\tc\n", Separator::Tab, "", {"1:a,b|c"}},
        {"one column", "1\n\n2\n", Separator::Comma, "", {"1:1", "3:2"}},
    };
    const TemporaryFolder folder;
    for (const Case& c : cases) {
        const Path file = folder.write("in.txt", c.bytes);
        // Shared by both reads below. It must still be empty after a refusal, which proves that
        // the form is judged before the first line is handed out; the second read, with
        // OtherForm::Read, then fills it without leftovers.
        Row read;
        const auto visit = [&](const DelimitedLine& line) {
            read.push_back(std::to_string(line.number) + ":" +
                           join({line.cells.begin(), line.cells.end()}, "|"));
        };
        if (c.refusal.empty()) {
            readDelimited(file, c.separator, visit);
        } else {
            EXPECT_THAT([&] { readDelimited(file, c.separator, visit); },
                        ThrowsMessage<Failure>(c.refusal))
                << c.name;
            EXPECT_EQ(read, Row()) << c.name;
            readDelimited(file, c.separator, visit, OtherForm::Read);
        }
        EXPECT_EQ(read, c.rows) << c.name;
    }
}

// Each line as "H" (headings), "R" (read) or "U" (unread); then the refusal, or "".
TEST(TextReader, ReadsARowOnlyWhereItsIdCellsHoldDigitsAlone) {
    struct Case {
        std::string name;
        std::string bytes;
        Separator separator;
        std::string kinds;
        std::string refusal;
        // Counted from 1, as in the messages.
        std::size_t idAt = 1;
    };
    // A number with ".0" is still an ID while "1001.5" and "+1001" are not, hence "UUURR" for the
    // case with a sign. An empty ID cell leaves its row read but does not count as an ID, so a
    // file with only such rows is refused although its line is "R". Digits inside words leave a
    // line a heading, but a date beside the words makes it unread.
    const Case cases[] = {
        {"padded, quoted and empty IDs", "ID\tName\n 1001 \tLee\n\"1002\"\tKim\n\t\t4\n",
         Separator::Tab, "HRRR", ""},
        {"headings with digits inside words", "id,score1,score2\n1,2,3\n", Separator::Comma, "HR",
         ""},
        {"a stray heading line among the rows", "1\tLee\nPrinted by\tOffice\n2\tKim\n",
         Separator::Tab, "RHR", ""},
        {"a sign, a point or a name where the ID belongs",
         "+1001\tLee\t4\n1001.5\tLee\t4\nLee\t1001\t4\n1001\tLee\t4\n1002.0\tLee\t4\n",
         Separator::Tab, "UUURR", ""},
        {"semicolons", "ID;Name\n1001;Lee;4\n1002;\"Smith, Jr.\";5\n", Separator::Tab, "HUU",
         "in.txt has no row with a State ID in column 1: its lines have semicolons between their "
         "columns, and this import reads a tab-delimited text file."},
        {"semicolons at a CSV import", "1001;Lee;4\r\n1002;Kim;5\r\n", Separator::Comma, "UU",
         "in.txt has no row with a State ID in column 1: its lines have semicolons between their "
         "columns, and this import reads a CSV file (comma delimited)."},
        {"semicolons, where a text of every line holds a comma",
         "010;1001;Lee;Mosley, Brenda;N\n010;1002;Kim;Mosley, Brenda;Y\n", Separator::Comma, "UU",
         "in.txt has no row with a State ID in column 2: its lines have semicolons between their "
         "columns, and this import reads a CSV file (comma delimited).",
         2},
        {"tabs under a heading line of commas", "ID,Name,Grade\n1001\tLee\t4\n1002\tKim\t5\n",
         Separator::Comma, "HUU",
         "in.txt has no row with a State ID in column 1: its lines have tabs between their "
         "columns, and this import reads a CSV file (comma delimited)."},
        {"tabs under a heading line of commas that holds a date",
         "Status as of,10/01/2025\n1001\tLee\t4\n1002\tKim\t5\n", Separator::Comma, "UUU",
         "in.txt has no row with a State ID in column 1: its lines have tabs between their "
         "columns, and this import reads a CSV file (comma delimited)."},
        {"semicolons where the ID is not first", "Term;ID\nFall;1001;4\n\t\t5\n", Separator::Tab,
         "HHR",
         "in.txt has no row with a State ID in column 2: its lines have semicolons between their "
         "columns, and this import reads a tab-delimited text file.",
         2},
        {"another file's columns", "010\tLee\t4\n", Separator::Tab, "U",
         "in.txt has no row with a State ID in column 2: line 1 holds \"Lee\" there.", 2},
        {"nothing but headings", "ID\tName\n", Separator::Tab, "H",
         "in.txt has no row with a State ID in column 1."},
        {"only empty IDs", "\tLee\t4\n", Separator::Tab, "R",
         "in.txt has no row with a State ID in column 1."},
    };
    const TemporaryFolder folder;
    for (const Case& c : cases) {
        const Path file = folder.write("in.txt", c.bytes);
        // Made from the file and the separator before the lines are read; the same object must
        // then see each line, since requireAnId answers from what it has seen.
        IdCells ids(file, c.separator, {{c.idAt, "State ID"}});
        std::string kinds;
        readDelimited(file, c.separator, [&](const DelimitedLine& line) {
            // The kind's number is used as an index, so the enumeration must keep the order
            // heading, read, unread.
            kinds += "HRU"[static_cast<int>(ids.kindOf(line))];
        });
        EXPECT_EQ(kinds, c.kinds) << c.name;
        if (c.refusal.empty()) {
            EXPECT_NO_THROW(ids.requireAnId()) << c.name;
        } else {
            EXPECT_THAT([&] { ids.requireAnId(); },
                        ThrowsMessage<Failure>(c.refusal + " Nothing was changed."))
                << c.name;
        }
    }
}

// Each line as "H", "U", or "R" followed by the columns whose cells hold no ID; then the refusal.
TEST(TextReader, JudgesEachIdCellOnItsOwnWhereAsked) {
    // With this rule one sound ID is enough to read the row: "1002.5" beside 7000000002 gives
    // "R1", for the first column. A 0 is not such an ID, so "1002.5" beside 0 is unread. The last
    // case is refused although each of its rows is read, because column 2 holds only names.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"a placeholder or a number rewritten beside a sound ID",
         "PSID\tSSID\n1001\tN/A\n1002.5\t7000000002\n\t7000000003\n1004\tPending\n", "H R2 R1 R R2",
         ""},
        {"neither cell holds an ID other than 0", "1001.5\tN/A\n1002.5\t0\n1003\t7000000003\n",
         "U U R", ""},
        {"a column that holds no ID, but empty cells and placeholders", "1001\t\n1002\tPending\n",
         "R R2", ""},
        {"a column that holds something other than an ID in every row",
         "1001\tLee\n1002\tKim\n1003\tNg\n", "R2 R2 R2",
         "in.txt has no row with a State ID in column 2: line 1 holds \"Lee\" there. Nothing was "
         "changed."},
    };
    const TemporaryFolder folder;
    for (const auto& [name, bytes, kinds, refusal] : cases) {
        const Path file = folder.write("in.txt", bytes);
        IdCells ids(file, Separator::Tab, {{1, "PowerSchool ID"}, {2, "State ID"}},
                    IdCells::Rule::EachCell);
        Row judged;
        readDelimited(file, Separator::Tab, [&](const DelimitedLine& line) {
            std::string kind(1, "HRU"[static_cast<int>(ids.kindOf(line))]);
            // holdsNoId is given no line, so kindOf must have judged the line first. The loop
            // stops once a digit is appended, so it reports one column at most, and it does not
            // ask for headings or unread lines. The column counts from 0 here, while the IdCells
            // above and the output count from 1.
            for (std::size_t column = 0; column < 2 && kind == "R"; ++column) {
                kind += ids.holdsNoId(column) ? std::to_string(column + 1) : "";
            }
            judged.push_back(kind);
        });
        EXPECT_EQ(join(judged, " "), kinds) << name;
        if (refusal.empty()) {
            EXPECT_NO_THROW(ids.requireAnId()) << name;
        } else {
            EXPECT_THAT([&] { ids.requireAnId(); }, ThrowsMessage<Failure>(refusal)) << name;
        }
    }
}

TEST(TextReader, PositionsCountCharactersFromOneAndWhatIsMissingIsEmpty) {
    const TemporaryFolder folder;
    Row found;
    readDelimited(folder.write("a.csv", "a,b"), Separator::Comma, [&](const DelimitedLine& line) {
        // Runs one past either end of "a,b": positions 0 and 3 must give an empty cell instead of
        // reading outside the row.
        for (std::size_t position = 0; position <= 3; ++position) {
            found.emplace_back(line.cell(position));
        }
    });
    EXPECT_EQ(found, (Row{"", "a", "b", ""}));

    // The same text in UTF-8 with a mark and in Windows-1252 must give the same fields. Positions
    // count characters: ñ takes two bytes in the first form, and counting bytes would shift
    // field(7, 2) of that line from " 7" to another piece. "Smith 8" ends inside the second field,
    // which is cut to "8", and "Zoë" ends before it, which leaves it empty.
    for (const char* bytes : {"\xEF\xBB\xBFMuñoz  799\n\nSmith 8\nZoë", //
                              "Mu\xF1oz  799\n\nSmith 8\nZo\xEB"}) {
        found.clear();
        readFixedWidth(folder.write("a.txt", bytes), [&](const FixedLine& line) {
            found.emplace_back(line.field(1, 6)).append("|").append(line.field(7, 2));
        });
        EXPECT_EQ(found, (Row{"Muñoz | 7", "Smith |8", "Zoë|"}));
    }
}

} // namespace
} // namespace zarn

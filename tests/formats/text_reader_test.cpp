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
    Row rows;
    readDelimited(file, separator, [&](const DelimitedLine& line) {
        rows.push_back(std::to_string(line.number) + ":" +
                       join({line.cells.begin(), line.cells.end()}, "|"));
    });
    return rows;
}

std::string utf16(std::u16string_view text, bool lowByteFirst = true) {
    std::string bytes;
    for (const char16_t unit : u"\uFEFF" + std::u16string(text)) {
        bytes += static_cast<char>(lowByteFirst ? unit : unit >> 8);
        bytes += static_cast<char>(lowByteFirst ? unit >> 8 : unit);
    }
    return bytes;
}

TEST(TextReader, SplitsRowsAndValues) {
    struct Case {
        std::string name;
        std::string bytes;
        Row rows;
        Separator separator = Separator::Comma;
    };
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
        {"UTF-16", utf16(u"Muñoz,€\r\n😀"), {"1:Muñoz|€", "2:😀"}},
        {"UTF-16, high byte first", utf16(u"Muñoz,€", false), {"1:Muñoz|€"}},
        {"Windows-1252", "Mu\xF1oz,\x80", {"1:Muñoz|€"}},
        {"Windows-1252 that begins like UTF-8", "JOS\xC9\x92S\nZo\xEB", {"1:JOSÉ’S", "2:Zoë"}},
    };
    const TemporaryFolder folder;
    for (const Case& c : cases) {
        EXPECT_EQ(rowsOf(folder.write("in.txt", c.bytes), c.separator), c.rows) << c.name;
    }
}

TEST(TextReader, KeepsCharactersAndLineEndsThatStraddleABlock) {
    const TemporaryFolder folder;
    for (std::size_t size = 65536 - 10; size <= 65536; ++size) {
        const std::string filler(size, 'x');
        EXPECT_TRUE(rowsOf(folder.write("in.txt", filler + "€😀\r\nb")) ==
                    (Row{"1:" + filler + "€😀", "2:b"}))
            << size;
        const std::u16string wide = std::u16string(size, u'x') + u"€😀\r\nb";
        EXPECT_TRUE(rowsOf(folder.write("in.txt", utf16(wide))) ==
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
        {utf16(u"a\0b"s), notText},
        {"a\n1,\"Smith\n2,Jones\n", neverClosed},
        {"a\n1,\"Smith\n2,\"Jones\"\n", neverClosed},
        {"a\n" + std::string(5'000'000, 'x'), "in.csv, line 2: the line is too long"},
    };
    const TemporaryFolder folder;
    for (const auto& [bytes, message] : cases) {
        const Path file = folder.write("in.csv", bytes);
        EXPECT_THAT([&] { rowsOf(file); }, ThrowsMessage<Failure>(StartsWith(message)));
    }
    EXPECT_THAT([&] { rowsOf(folder / "gone.csv"); },
                ThrowsMessage<Failure>(StartsWith("gone.csv could not be read (")));
    EXPECT_THROW(rowsOf(folder.path()), Failure);
}

TEST(TextReader, PositionsCountCharactersFromOneAndWhatIsMissingIsEmpty) {
    const TemporaryFolder folder;
    Row found;
    readDelimited(folder.write("a.csv", "a,b"), Separator::Comma, [&](const DelimitedLine& line) {
        for (std::size_t position = 0; position <= 3; ++position) {
            found.emplace_back(line.cell(position));
        }
    });
    EXPECT_EQ(found, (Row{"", "a", "b", ""}));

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

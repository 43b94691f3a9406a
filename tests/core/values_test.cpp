/*
 * Checks the basic values that records are made of: text held in a single-byte code page, numbers,
 * and dates. Text is brought into the code page first and only then cut to its width, so lengths
 * count characters and not UTF-8 bytes. Numbers and dates never fail on odd input: a number falls
 * back to its leading digits or to zero, and a date to the empty date.
 */
#include "core/code_page.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

TEST(Text, KeepsWhatTheCodePageAndTheWidthHold) {
    // "Muñoz" takes six bytes in UTF-8 and still fits in five. A letter the code page lacks loses
    // its accent, as in "Łódź" to "Lódz", or becomes a question mark when it has no base letter.
    // The cut of "abcd efg" after five leaves a blank at the end, which is dropped.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"Muñoz", "Muñoz"},       {"Muñoz-Díaz", "Muñoz"}, {"€’€’€’", "€’€’€"},  {" a b  ", " a b"},
        {"abcd efg", "abcd"},     {"Łódź", "Lódz"},        {"Nguyễn", "Nguye"},  {"李😀", "??"},
        {"Chloe\u0308", "Chloë"}, {"a\tb\r\n", "a b"},     {"a\xFF\xC3", "a??"},
    };
    for (const auto& [given, kept] : cases) {
        EXPECT_EQ(Text<5>(given).view(), kept) << given;
    }
}

// A whole text is brought into the code page as a field is, but however long it is, nothing is cut.
TEST(Text, AWholeTextKeepsAllThatTheCodePageHolds) {
    // Longer than a byte could count, and followed by a character of several UTF-8 bytes, so that
    // a cut or a miscount at the end would show.
    const std::string longCell(300, '7');
    const std::pair<std::string, std::string> cases[]{
        {"1,732", "1,732"},
        {"Nguyễn", "Nguyen"},
        {"Muñoz-Díaz ", "Muñoz-Díaz"},
        {"a\tb\r\n", "a b"},
        {longCell + "€", longCell + "€"},
        {"", ""},
    };
    for (const auto& [given, kept] : cases) {
        EXPECT_EQ(WholeText(given).view(), kept) << given;
    }
}

TEST(Text, EveryCharacterOfTheCodePageComesBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string bytes(1, static_cast<char>(byte));
        // The five bytes listed stand for no character and come back as a question mark. For any
        // other byte find() returns npos, which is far above 5.
        const bool unassigned = std::string_view("\x81\x8D\x8F\x90\x9D").find(bytes) < 5;
        EXPECT_EQ(toCodePage(fromCodePage(bytes)), unassigned ? "?" : bytes) << byte;
    }
    EXPECT_EQ(upper("Muñoz šÿ÷ß 1"), "MUÑOZ ŠŸ÷ß 1");
    // The width counts characters: "Zoë" gets one blank to reach 4 and none to reach 3, although
    // it has four bytes in UTF-8.
    EXPECT_EQ(padded("Zoë", 4) + padded("Zoë", 3), "Zoë Zoë");
}

TEST(Numbers, AreReadFromLeadingDigitsAndNeverOverflow) {
    // Reading stops at the first character that is no digit, so "12ab3" is 12 and "3.9" is 3.
    const std::pair<std::string_view, std::int64_t> cases[]{{"", 0},
                                                            {"K", 0},
                                                            {" 05", 5},
                                                            {"-1", -1},
                                                            {"12ab3", 12},
                                                            {"3.9", 3},
                                                            {"000000000000000000000007", 7},
                                                            {"999999999999", 999'999'999'999}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(wholeNumber(text), number) << text;
    }
    EXPECT_EQ(numericValue("3.74"), 3.74);
    EXPECT_EQ(numericValue(" -.5x"), -0.5);

    // Twelve digits are the most an ID may have. One more gives 0, not a shortened number that
    // could belong to someone else.
    EXPECT_EQ(PowerSchoolId(999'999'999'999), 999'999'999'999);
    EXPECT_EQ(PowerSchoolId(1'000'000'000'000), 0);
    // Wrapping around at 64 bits would turn this into the believable ID 4001.
    EXPECT_EQ(PowerSchoolId(wholeNumber("18446744073709555617")), 0); // 2^64 + 4001
    EXPECT_EQ(PowerSchoolId(wholeNumber("-" + std::string(400, '9'))), 0);
}

TEST(Dates, AreReadInTheFilesFormsOrNotAtAll) {
    // Two digits of a year split between 69 and 70: "69" is 2069 and "70" is 1970. Years of three
    // or five digits give the empty date.
    const std::pair<std::string_view, std::string_view> cases[]{{"3/5/2026", "03/05/2026"},
                                                                {"03/05/69", "03/05/2069"},
                                                                {"3/5/70", "03/05/1970"},
                                                                {" 20260305 ", "03/05/2026"},
                                                                {"2026-03-05T10:00", "03/05/2026"},
                                                                {"3/5/2026 9:15 AM", "03/05/2026"},
                                                                {"2/29/2024", "02/29/2024"},
                                                                {"2/29/2100", ""},
                                                                {"4/31/2026", ""},
                                                                {"13/1/2026", ""},
                                                                {"3/5/202", ""},
                                                                {"3/5/20260", ""},
                                                                {"3/5", ""},
                                                                {"99999999999999999999", ""},
                                                                {"", ""}};
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(Date::parse(text).text(), date) << text;
    }
    // The empty date sorts before every real one, so a comparison of dates puts a missing one
    // first.
    EXPECT_LT(Date(), Date(1000, 1, 1));
    // February 29 goes to the 28th where the earlier year has no such day, and stays where it has,
    // as in 2024.
    EXPECT_EQ(Date(2028, 2, 29).yearsBack(1), Date(2027, 2, 28));
    EXPECT_EQ(Date(2028, 2, 29).yearsBack(4), Date(2024, 2, 29));
}

} // namespace
} // namespace zarn

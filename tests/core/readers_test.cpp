/*
 * Checks the readers that turn the text of an imported cell into an ID, a grade, a score, a GPA, a
 * year or a date. Most of them return a Reading, which is a value, empty, or refused with a
 * reason, and shown() folds these three outcomes into one string so that every case is a pair of
 * cell and expected text. Blanks and quotes around a cell are dropped, and a cell that is not
 * wholly of its kind is refused instead of being read in part. Day-first dates have a reader of
 * their own, which returns an optional date.
 */
#include "core/readers.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

// What a reading shows in a table of cases: its value, "(empty)", or its reason in brackets.
template <class T, class Shown>
std::string shown(const Reading<T>& reading, Shown show) {
    // The refusal is looked at first, so that a refused cell cannot pass for an empty one. The
    // brackets keep a reason apart from a value of the same words.
    if (reading.isRefused()) {
        return "[" + std::string(reading.reason) + "]";
    }
    return reading.value ? show(*reading.value) : "(empty)";
}

// A spreadsheet may add a fraction of zeros to an ID, and that is dropped: "100212.0" is 100212. A
// fraction that is not zero, or an exponent as in "1.00064E+05", is refused, because the digits
// can no longer be relied on to be those of the ID. Nineteen digits are refused as well.
TEST(Readers, TakeAnIdOnlyWhereTheCellHoldsDigitsAlone) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"100212", "100212"},
        {" \"7001859211\" ", "7001859211"},
        {"000", "0"},
        {"  ", "(empty)"},
        {"1.00064E+05", "[Not an ID]"},
        {"1001-7", "[Not an ID]"},
        {"100212.0", "100212"},
        {"7008088063.00", "7008088063"},
        {"100212.5", "[Not an ID]"},
        {"N/A", "[Not an ID]"},
        {"+1002", "[Not an ID]"},
        {"Pending", "[Not an ID]"},
        {std::string_view("1234567890123456789"), "[Not an ID]"},
    };
    for (const auto& [cell, read] : cases) {
        EXPECT_EQ(shown(readId(cell), [](std::int64_t id) { return std::to_string(id); }), read)
            << cell;
    }
}

// A grade keeps a text and a number, shown here as "07 (7)". Kindergarten and the grades before it
// share the number 0 and differ only in their text.
TEST(Readers, TakeAGradeInTheFormsThatPeopleWrite) {
    // Leading zeros are cut to a width of two, so "007" becomes "07" and " 05 " stays "05", while
    // a plus sign takes the zero with it: "+05" is "5". Of the negative numbers here "-1" is a
    // grade and "-5" is not.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"5", "5 (5)"},
        {" 05 ", "05 (5)"},
        {"5th", "5 (5)"},
        {"2nd", "2 (2)"},
        {"3rd", "3 (3)"},
        {"1st", "1 (1)"},
        {"Gr 5", "5 (5)"},
        {"Grade 12", "12 (12)"},
        {"GRADE 07", "07 (7)"},
        {"007", "07 (7)"},
        {"gr.6", "6 (6)"},
        {"K", "K (0)"},
        {"KG", "K (0)"},
        {"PK4", "PK (0)"},
        {"P4", "PK (0)"},
        {"Kindergarten", "K (0)"},
        {"Pre-K", "PK (0)"},
        {"PreK", "PK (0)"},
        {"pre-kindergarten", "PK (0)"},
        {"K5", "K (0)"},
        {"TK", "TK (0)"},
        {"0", "0 (0)"},
        {"-1", "-1 (0)"},
        {"", "(empty)"},
        {"4K", "[Not a grade]"},
        {"13", "[Not a grade]"},
        {"Gr", "[Not a grade]"},
        {"6t", "[Not a grade]"},
        {"5.0", "5 (5)"},
        {"5.5", "[Not a grade]"},
        {"+12", "12 (12)"},
        {"+05", "5 (5)"},
        {"-5", "[Not a grade]"},
        {"M", "[Not a grade]"},
        {"12/07/2012", "[Not a grade]"},
        {"Grade 13", "[Not a grade]"},
    };
    for (const auto& [cell, read] : cases) {
        EXPECT_EQ(shown(readGrade(cell),
                        [](const GradeValue& grade) {
                            return grade.text + " (" + std::to_string(grade.number) + ")";
                        }),
                  read)
            << cell;
    }
}

// A score that does not fit is refused and not shortened, for "128" cut to two characters would be
// stored as a believable 12.
TEST(Readers, TakeAScoreWithinItsRangeAndNeverCutIt) {
    const auto same = [](const std::string& score) { return score; };
    // Percentiles run from 1 to 99, so both "0" and "100" are out of range. Signs such as "<1" and
    // "99*" make the cell no score at all, which is another reason than being out of range.
    const std::pair<std::string_view, std::string_view> percentiles[]{
        {"99", "99"},
        {" 05", "05"},
        {"\"63\"", "63"},
        {"", "(empty)"},
        {"128", "[Out of range]"},
        {"0", "[Out of range]"},
        {"100", "[Out of range]"},
        {"N/A", "[Not a score]"},
        {"<1", "[Not a score]"},
        {"-5", "[Not a score]"},
        {"99*", "[Not a score]"},
        {">99", "[Not a score]"},
        {"85.5", "[Not a score]"},
    };
    for (const auto& [cell, read] : percentiles) {
        EXPECT_EQ(shown(readScore(cell, percentileRange), same), read) << cell;
    }
    // A scale from 100 to 999 kept in four characters. "0732" fits with its zero, while "9999" has
    // the width but not the range.
    constexpr ScoreRange scale{100, 999, 4};
    EXPECT_EQ(shown(readScore("0732", scale), same), "0732");
    EXPECT_EQ(shown(readScore("9999", scale), same), "[Out of range]");
    // Only zeros in excess of the width are dropped, down to four characters here and to two for
    // the percentile "005" below.
    EXPECT_EQ(shown(readScore("00000000000000000000732", scale), same), "0732");
    EXPECT_EQ(shown(readScore("005", percentileRange), same), "05");
}

// The text is kept as written, so "4.00" does not become "4". Only needless leading zeros and a
// bare final point go: "003.857" is "3.857" and "3." is "3".
TEST(Readers, TakeAGpaWholeOnTheFourPointScale) {
    // A zero is told apart from an empty cell and refused as no GPA. The upper end is exact:
    // "4.00" is taken and "4.001" is not.
    const std::pair<std::string_view, std::string_view> cases[]{
        {" 3.9 ", "3.9"},
        {"003.857", "3.857"},
        {"3.", "3"},
        {"4", "4"},
        {"4.00", "4.00"},
        {"", "(empty)"},
        {"0", "[No GPA]"},
        {"0.00", "[No GPA]"},
        {"4.001", "[Not on 4.00 scale]"},
        {"-1", "[Not on 4.00 scale]"},
        {"85", "[Not on 4.00 scale]"},
        {"3,9", "[Not a number]"},
        {"1e1", "[Not a number]"},
        {"3.85abc", "[Not a number]"},
        {"3.9.1", "[Not a number]"},
        {".", "[Not a number]"},
    };
    for (const auto& [cell, read] : cases) {
        EXPECT_EQ(shown(readGpa(cell), [](const std::string& gpa) { return gpa; }), read) << cell;
    }
}

// Zero counts as an empty cell here, unlike in the GPA. "0219" has four digits and is still
// refused.
TEST(Readers, TakeAYearOfFourDigits) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {" 2019 ", "2019"},         {"\"2026\"", "2026"},     {"", "(empty)"},
        {"0", "(empty)"},           {"0000", "(empty)"},      {"19", "[Not a year]"},
        {"20190", "[Not a year]"},  {"0219", "[Not a year]"}, {"2019.0", "2019"},
        {"2019.5", "[Not a year]"}, {"N/A", "[Not a year]"},
    };
    for (const auto& [cell, read] : cases) {
        EXPECT_EQ(shown(readYear(cell), [](int year) { return std::to_string(year); }), read)
            << cell;
    }
}

// Numeric dates are read month first, or year first, with one kind of separator throughout:
// "10/20-2025" is refused. A time after the date is dropped, but it must be a whole one, so
// "10/20/2025 10" is refused too.
TEST(Readers, TakeADateInTheFormsThatSpreadsheetsSave) {
    // The day must exist in its month: September has no 31st, and 2100 is no leap year, being
    // divisible by 100 but not by 400. The bare number "45950" is not taken for a date.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"10/20/2025", "10/20/2025"},
        {"10/20/25", "10/20/2025"},
        {"2025-10-20", "10/20/2025"},
        {"20251020", "10/20/2025"},
        {"20-Oct-25", "10/20/2025"},
        {"10-20-2025", "10/20/2025"},
        {"2025/10/20", "10/20/2025"},
        {"10-20-25", "10/20/2025"},
        {"2025-1-5", "01/05/2025"},
        {"20.10.2025", "[Not a date]"},
        {"10/20-2025", "[Not a date]"},
        {"2025-10/20", "[Not a date]"},
        {"Fall 2025", "[Not a date]"},
        {"20-Oct-2025", "10/20/2025"},
        {"07-Dec-12", "12/07/2012"},
        {"5-sep-25", "09/05/2025"},
        {"October 20, 2025", "10/20/2025"},
        {"Oct 20, 2025", "10/20/2025"},
        {"\"October 20, 2025\"", "10/20/2025"},
        {"10/20/2025 0:00", "10/20/2025"},
        {"10/20/2025 10:30:00", "10/20/2025"},
        {"10/20/2025 10:30 AM", "10/20/2025"},
        {"2025-10-20T10:30:00", "10/20/2025"},
        {"2025-10-20T10:30:00.000Z", "10/20/2025"},
        {"10/20/20 25", "[Not a date]"},
        {"10/20/2025 Fall", "[Not a date]"},
        {"10/20/2025 10", "[Not a date]"},
        {"", "(empty)"},
        {"   ", "(empty)"},
        {"20-Okt-25", "[Not a date]"},
        {"31-Sep-25", "[Not a date]"},
        {"Octo 20, 2025", "[Not a date]"},
        {"2/29/2100", "[Not a date]"},
        {"45950", "[Not a date]"},
        {"N/A", "[Not a date]"},
        {"7", "[Not a date]"},
        {"Cedar Elementary", "[Not a date]"},
    };
    for (const auto& [cell, read] : cases) {
        EXPECT_EQ(shown(readDate(cell), [](Date date) { return date.text(); }), read) << cell;
    }
}

// Only a cell that is no date month first, but is one day first, shows that its column was saved
// day first; one that reads both ways, or neither, shows nothing.
TEST(Readers, TellADateThatReadsOnlyWithItsDayFirst) {
    // "20/10/2025" has no month 20 and so must be October 20. "05/10/2025" is already a date as
    // May 10, and "31/31/2025" is none either way, so both give nothing.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"20/10/2025", "10/20/2025"},
        {" 20-10-25 ", "10/20/2025"},
        {"13/1/2026 10:30", "01/13/2026"},
        {"\"31/12/2025\"", "12/31/2025"},
        {"05/10/2025", ""},
        {"10/20/2025", ""},
        {"31/31/2025", ""},
        {"20/10-2025", ""},
        {"30/02/2025", ""},
        {"20.10.2025", ""},
        {"2025/20/10", ""},
        {"20/10/20 25", ""},
        {"Fall", ""},
        {"", ""},
    };
    for (const auto& [cell, meant] : cases) {
        // The result is the date that was meant, not a mere yes or no. Nothing found is shown as
        // an empty text.
        const std::optional<Date> date = readDayFirst(cell);
        EXPECT_EQ(date ? date->text() : "", meant) << cell;
    }
}

} // namespace
} // namespace zarn

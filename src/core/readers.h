// The one reader of each kind of value that enters a student's record. Every road asks the same
// reader, whether it reads a file by position or by its titles, reads one of the district's own
// files, or takes what the user typed on a screen, so that a value is taken, or refused for the
// same reason, whichever road it comes by.
//
// A reader tells what the cell holds: a value, nothing at all, or why it holds neither. What can't
// be read is stored nowhere and erases nothing; the road lists it, or refuses it, with the reason
// that stands beside its reader here. A reader never cuts a value to a field's width: a value too
// wide for its field is refused, not shortened into another.
#pragma once

#include "core/date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarn {

/// What one cell was read as.
template <class T>
struct Reading {
    std::optional<T> value;  ///< none for an empty cell, and for one that can't be read
    std::string_view reason; ///< why the cell can't be read; empty where it can

    bool isEmpty() const { return !value && reason.empty(); }
    bool isRefused() const { return !reason.empty(); }

    static Reading of(T value) { return {std::move(value), {}}; }
    static Reading refused(std::string_view why) { return {std::nullopt, why}; }
};

/// The cell without the blanks around it, and without the quotes around those, which spreadsheets
/// write around a number that they keep as a text.
std::string_view bareCell(std::string_view cell);

/// The digits of a whole number that a tool which keeps numbers as decimals wrote with a point:
/// "7008088063.0" and "98.00" hold 7008088063 and 98 exactly. Any other text, "98.5" among them,
/// is returned as it is, to be read or refused as it stands.
std::string_view wholeDigits(std::string_view value);

/// The most places of any number that a cell is read as.
inline constexpr std::size_t widestNumber = 18;

/// A student ID: digits alone, at most `places` of them once zeros before them are set aside, so
/// that an ID too wide for its field is none rather than cut into another. A whole number written
/// with a point, as "100212.0", is its digits. "1.00064E+05", "1001-7", "100212.5" and "N/A" are no
/// IDs. A cell of zeros reads as 0, which is no student.
std::optional<std::int64_t> idIn(std::string_view cell, std::size_t places = widestNumber);
Reading<std::int64_t> readId(std::string_view cell, std::size_t places = widestNumber);
inline constexpr std::string_view notAnId = "Not an ID";

/// What a grade reads as: a grade from 1 to 12, as the file wrote its digits, or a word for
/// kindergarten or the year before it, which lie below every grade that is imported.
struct GradeValue {
    std::string text; ///< to store: its digits as written ("05"), or the word for kindergarten.
                      ///< Zeros before the digits that a grade's two places have no room for
                      ///< are dropped.
    int number = 0;   ///< 0 for kindergarten and the years before it

    bool isBelowFirstGrade() const { return number <= 0; }
};

/// A grade in the forms that people write it: "5", "05", "5th", "2nd", "Gr 5", "Grade 5", and a
/// kindergarten as K, KG, PK or TK, perhaps with the child's age (K5, PK4), as 0 or -1, or spelt
/// out ("Kindergarten", "Pre-K"), which is stored as K or PK. A signed grade is stored as its
/// number ("+12" as 12, "-1" as -1), and "5.0" is 5. A word that begins with a digit, such as 4K,
/// is none: it would read as grade 4. Grades 13 and above are none.
Reading<GradeValue> readGrade(std::string_view cell);
inline constexpr std::string_view notAGrade = "Not a grade";
inline constexpr std::string_view noGrade = "No grade"; ///< where a row needs one

/// The lowest and the highest value of a score's field, and the characters that it holds.
struct ScoreRange {
    int lowest;
    int highest;
    std::size_t width;
};

inline constexpr ScoreRange percentileRange{1, 99, 2};

/// The performance task's verbal and nonverbal scores: the points of their rubrics, as their three
/// places hold. A score of 0 is a score.
inline constexpr ScoreRange taskScoreRange{0, 999, 3};

/// A score: digits alone, within its field's range, "98.0" as 98. It is kept as the file wrote it
/// ("0732"), but for zeros before it that its field has no room for.
Reading<std::string> readScore(std::string_view cell, ScoreRange range);
inline constexpr std::string_view notAScore = "Not a score";
inline constexpr std::string_view outOfRange = "Out of range";

/// A GPA: digits with at most one point, from 0 to 4.00, judged whole before any field cuts it, so
/// that 4.001 is above the scale. Zeros before it and a point after it are dropped ("003.857" is
/// "3.857", "3." is "3"). A GPA of 0 is none.
Reading<std::string> readGpa(std::string_view cell);
inline constexpr std::string_view notANumber = "Not a number"; ///< such as "3,9", "1e1", "3.85abc"
inline constexpr std::string_view offGpaScale = "Not on 4.00 scale";
inline constexpr std::string_view noGpa = "No GPA";

/// Whether a GPA, as typed or read and before its field cuts it, lies from 0 to 4.00.
bool isOnGpaScale(std::string_view gpa);

/// A year of four digits, as the Form A year of a student's identification is written. A cell of
/// zeros is none: a student's Form A year is 0 while not gifted.
Reading<int> readYear(std::string_view cell);
inline constexpr std::string_view notAYear = "Not a year";

/// A date in the forms that spreadsheets save one in: 10/20/2025, 10/20/25, 10-20-2025, 2025-10-20,
/// 2025/10/20, 20251020, 20-Oct-25, 20-Oct-2025, October 20, 2025 and Oct 20, 2025, perhaps with a
/// time of day after it (10:30, 10:30:00, 10:30 AM, T10:30:00); anything else after it makes it
/// none. A two-digit year below 70 is 20yy. The day before the month, as in 20.10.2025,
/// is none: 10.11.2025 would be read the wrong way round.
Reading<Date> readDate(std::string_view cell);
inline constexpr std::string_view notADate = "Not a date";

/// The day that a cell names where it can be read only day first: 20/10/2025, 20-10-25 and
/// 20.10.2025 are 20 October 2025, since no month is 20. None for any other cell. A column that
/// holds such a cell was saved day first, and so was every date in it: 05/10/2025 there is
/// 5 October, which readDate reads as 10 May.
std::optional<Date> dayFirstDate(std::string_view cell);

/// What a refusal of a file with such a cell says after it has named the cell, `meant` being what
/// the cell reads as: ", and no month is 20, so any date of the file may have its day and month
/// swapped. Save the dates month first, as 10/20/2025, and use the file again."
std::string savedDayFirst(Date meant);

} // namespace zarn

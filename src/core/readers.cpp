#include "core/readers.h"

#include "core/code_page.h"
#include "core/number.h"
#include "core/text.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr std::size_t none = std::string_view::npos;

bool isDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == none;
}

// The value of digits alone; none where there are more than any field holds.
std::optional<std::int64_t> valueOfDigits(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    constexpr std::size_t mostDigits = 18;
    if (digits.size() > mostDigits) {
        return std::nullopt;
    }
    return wholeNumber(digits);
}

// Without the zeros before the digits that `width` places have no room for.
std::string_view fittedDigits(std::string_view digits, std::size_t width) {
    while (digits.size() > width && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

constexpr std::size_t gradeWidth = 2;

// The short word that a grade's two places hold for a word for kindergarten or the year before
// it, perhaps with the child's age: K, KG and K5 are K; PK, P, PK4 and P4 are PK; TK is TK.
std::optional<std::string_view> kindergartenIn(std::string_view word) {
    std::string letters = upper(word);
    letters.erase(letters.find_last_not_of("0123456789") + 1);
    if (letters == "K" || letters == "KG") {
        return "K";
    }
    if (letters == "PK" || letters == "P") {
        return "PK";
    }
    return letters == "TK" ? std::optional<std::string_view>("TK") : std::nullopt;
}

// The short word for kindergarten, or for the year before it, that a grade's two places hold, where
// the cell spells it out: "Kindergarten" is K, and "Pre-K", "PreK" or "Pre-Kindergarten" is PK.
std::optional<std::string_view> shortKindergarten(std::string_view word) {
    std::string letters;
    for (const char character : upper(word)) {
        if (character != ' ' && character != '-' && character != '.') {
            letters += character;
        }
    }
    if (letters == "KINDERGARTEN" || letters == "KINDER") {
        return "K";
    }
    if (letters == "PREK" || letters == "PREKINDERGARTEN" ||
        letters == "TRANSITIONALKINDERGARTEN") {
        return letters.starts_with("T") ? "TK" : "PK";
    }
    return std::nullopt;
}

// The digits of "5th", "2nd", "Gr 5", "Grade 05" or "Grade: 5"; empty where the word is none of
// those forms.
std::string_view digitsOfGradeWord(std::string_view word) {
    const std::string lowered = upper(word);
    for (const std::string_view before : {"GRADE", "GR.", "GR"}) {
        if (lowered.starts_with(before)) {
            std::string_view rest = word.substr(before.size());
            rest.remove_prefix(std::min(rest.find_first_not_of(" :"), rest.size()));
            return isDigits(rest) ? rest : std::string_view();
        }
    }
    const std::size_t digits = std::min(word.find_first_not_of("0123456789"), word.size());
    const std::string ending = upper(word.substr(digits));
    const bool isOrdinal = ending == "ST" || ending == "ND" || ending == "RD" || ending == "TH";
    return isOrdinal ? word.substr(0, digits) : std::string_view();
}

} // namespace

std::string_view wholeDigits(std::string_view value) {
    const std::size_t point = value.find('.');
    if (point == none || point == 0 || !isDigits(value.substr(0, point))) {
        return value;
    }
    const std::string_view decimals = value.substr(point + 1);
    const bool isWhole = !decimals.empty() && decimals.find_first_not_of('0') == none;
    return isWhole ? value.substr(0, point) : value;
}

std::string_view bareCell(std::string_view cell) {
    const std::string_view value = trimmed(cell);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return trimmed(value.substr(1, value.size() - 2));
    }
    return value;
}

std::optional<std::int64_t> idIn(std::string_view cell, std::size_t places) {
    std::string_view digits = wholeDigits(bareCell(cell));
    if (!isDigits(digits)) {
        return std::nullopt;
    }
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() <= places ? valueOfDigits(digits) : std::nullopt;
}

Reading<std::int64_t> readId(std::string_view cell, std::size_t places) {
    if (bareCell(cell).empty()) {
        return {};
    }
    const std::optional<std::int64_t> id = idIn(cell, places);
    return id ? Reading<std::int64_t>::of(*id) : Reading<std::int64_t>::refused(notAnId);
}

Reading<GradeValue> readGrade(std::string_view cell) {
    using Read = Reading<GradeValue>;
    const std::string_view value = wholeDigits(bareCell(cell));
    if (value.empty()) {
        return {};
    }
    if (const std::optional<std::string_view> word = kindergartenIn(value)) {
        return Read::of({std::string(*word), 0});
    }
    if (const std::optional<std::string_view> word = shortKindergarten(value)) {
        return Read::of({std::string(*word), 0});
    }
    const bool isSigned = value.starts_with('-') || value.starts_with('+');
    if (isSigned && value.size() > 1 && isDigits(value.substr(1))) {
        // -1 is the year before kindergarten; +5 is grade 5.
        // Stored as the number, which two places hold: "+12" is 12, not "+1".
        const std::int64_t number = wholeNumber(value);
        if (number <= 0 && number >= -1) {
            return Read::of({number == 0 ? "0" : "-1", 0});
        }
        return number >= 1 && number <= 12 ? Read::of({std::to_string(number), int(number)})
                                           : Read::refused(notAGrade);
    }
    std::string_view digits = isDigits(value) ? value : digitsOfGradeWord(value);
    if (digits.empty()) {
        return Read::refused(notAGrade);
    }
    const std::optional<std::int64_t> number = valueOfDigits(digits);
    if (!number || *number > 12) {
        return Read::refused(notAGrade);
    }
    // A grade written as a word is stored as its number; digits stand as the file wrote them.
    return Read::of({std::string(fittedDigits(digits, gradeWidth)), static_cast<int>(*number)});
}

Reading<std::string> readScore(std::string_view cell, ScoreRange range) {
    using Read = Reading<std::string>;
    const std::string_view value = wholeDigits(bareCell(cell));
    if (value.empty()) {
        return {};
    }
    if (!isDigits(value)) {
        return Read::refused(notAScore);
    }
    const std::optional<std::int64_t> number = valueOfDigits(value);
    if (!number || *number < range.lowest || *number > range.highest) {
        return Read::refused(outOfRange);
    }
    return Read::of(std::string(fittedDigits(value, range.width)));
}

bool isOnGpaScale(std::string_view gpa) {
    const double value = numericValue(gpa);
    // The value reads twelve decimals at most, so a 4 goes by its digits: 4.0000000000001 is above.
    const bool isAboveFour =
        value > 4 ||
        (value == 4 && gpa.find_first_of("123456789", gpa.find('.')) != std::string_view::npos);
    return value >= 0 && !isAboveFour;
}

Reading<std::string> readGpa(std::string_view cell) {
    using Read = Reading<std::string>;
    std::string_view text = bareCell(cell);
    if (text.empty()) {
        return {};
    }
    const std::string_view sign = text.starts_with('-') ? "-" : "";
    text.remove_prefix(sign.size());
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string_view whole = text.substr(0, point);
    const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
    if (!isDigits(whole) || !isDigits(decimals) || whole.size() + decimals.size() == 0) {
        return Read::refused(notANumber);
    }
    while (whole.size() > 1 && whole.front() == '0') {
        whole.remove_prefix(1);
    }
    std::string gpa = std::string(sign) + std::string(whole) + (decimals.empty() ? "" : ".") +
                      std::string(decimals);
    // One above 4.00, such as a percentage, would qualify the student by dimension C; one below 0
    // is a slip.
    if (numericValue(gpa) == 0) {
        return Read::refused(noGpa);
    }
    return isOnGpaScale(gpa) ? Read::of(std::move(gpa)) : Read::refused(offGpaScale);
}

Reading<int> readYear(std::string_view cell) {
    const std::optional<std::int64_t> year = idIn(cell);
    if (bareCell(cell).empty() || year == 0) {
        return {};
    }
    constexpr std::size_t digits = 4;
    if (!year || wholeDigits(bareCell(cell)).size() != digits || *year < 1000) {
        return Reading<int>::refused(notAYear);
    }
    return Reading<int>::of(static_cast<int>(*year));
}

Reading<Date> readDate(std::string_view cell) {
    const std::optional<Date> date = Date::read(bareCell(cell));
    if (!date) {
        return Reading<Date>::refused(notADate);
    }
    return date->empty() ? Reading<Date>{} : Reading<Date>::of(*date);
}

std::optional<Date> dayFirstDate(std::string_view cell) {
    const std::string_view text = bareCell(cell);
    constexpr std::string_view digits = "0123456789";
    const std::size_t dayEnd = text.find_first_not_of(digits);
    if (dayEnd == 0 || dayEnd > 2 || dayEnd == none) {
        return std::nullopt;
    }
    const char separator = text[dayEnd];
    const std::size_t monthEnd = text.find_first_not_of(digits, dayEnd + 1);
    const std::size_t monthDigits = monthEnd - dayEnd - 1;
    if ((separator != '/' && separator != '-' && separator != '.') || monthEnd == none ||
        monthDigits == 0 || monthDigits > 2 || text[monthEnd] != separator) {
        return std::nullopt;
    }
    constexpr int highestMonth = 12;
    if (std::stoi(std::string(text.substr(0, dayEnd))) <= highestMonth) {
        return std::nullopt;
    }
    const std::string monthFirst = std::string(text.substr(dayEnd + 1, monthDigits)) + "/" +
                                   std::string(text.substr(0, dayEnd)) + "/" +
                                   std::string(text.substr(monthEnd + 1));
    return readDate(monthFirst).value;
}

std::string savedDayFirst(Date meant) {
    return ", and no month is " + std::to_string(meant.day()) +
           ", so any date of the file may have its day and month swapped. Save the dates month "
           "first, as " +
           meant.text() + ", and use the file again.";
}

} // namespace zarn

/*
 * Reads dates in the forms that people, spreadsheets and databases write, and writes them in three
 * fixed layouts. Date::read trims the text, takeDate picks the form from its first characters, and
 * isTimeOfDay judges what is left. The helpers share one view by reference and cut what they read
 * off its front, so they must be called in the order of the parts. Whether a day exists is left to
 * Date's constructor, whose empty date read then refuses.
 */
#include "core/date.h"

#include "core/code_page.h"
#include "core/text.h"

#include <algorithm>
#include <cctype>

namespace zarn {
namespace {

// The count matters as much as the value, since the length of a number tells a year from a day. A
// count of 0 means that no digit was there.
struct Digits {
    int value = 0;
    int count = 0;
};

// Stops at nine digits, which an int can hold. A longer run leaves its rest in the text, and no
// date form accepts a count of nine.
Digits takeDigits(std::string_view& text) {
    Digits digits;
    for (; digits.count < 9 && !text.empty() && text[0] >= '0' && text[0] <= '9'; ++digits.count) {
        digits.value = digits.value * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    return digits;
}

// Without the separator nothing is taken and the count is 0, which callers treat as a missing
// part.
Digits takeDigitsAfter(char separator, std::string_view& text) {
    if (!text.starts_with(separator)) {
        return {};
    }
    text.remove_prefix(1);
    return takeDigits(text);
}

// 69 gives 2069 and 70 gives 1970. A year of any other length is 0, which callers read as no year.
int yearOf(const Digits& year) {
    if (year.count == 4) {
        return year.value;
    }
    return year.count == 2 ? year.value + (year.value < 70 ? 2000 : 1900) : 0;
}

// The month whose name, or the first three letters of it, the text begins with; 0 for none.
int takeMonthName(std::string_view& text) {
    static constexpr std::string_view names[] = {"january",   "february", "march",    "april",
                                                 "may",       "june",     "july",     "august",
                                                 "september", "october",  "november", "december"};
    std::string word;
    for (; !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) != 0;
         text.remove_prefix(1)) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    for (int month = 1; month <= 12; ++month) {
        const std::string_view name = names[month - 1];
        // Oct and October match, but Octo and Sept do not.
        if (word.size() >= 3 && name.starts_with(word) && (word.size() == 3 || word == name)) {
            return month;
        }
    }
    return 0;
}

bool takeOne(char character, std::string_view& text) {
    if (!text.starts_with(character)) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

void takeBlanks(std::string_view& text) {
    // For a text of blanks alone the search gives npos; the minimum turns that into the whole
    // length, since remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

// October 20, 2025 and Oct 20 2025, as a spreadsheet writes a long date.
std::optional<Date> takeNamedMonthFirst(std::string_view& text) {
    const int month = takeMonthName(text);
    takeBlanks(text);
    const Digits day = takeDigits(text);
    takeOne(',', text);
    takeBlanks(text);
    const Digits year = takeDigits(text);
    // The parts are checked only after all are read. The year needs four digits here, unlike in
    // 20-Oct-25.
    if (month == 0 || day.count == 0 || day.count > 2 || year.count != 4) {
        return std::nullopt;
    }
    return Date(year.value, month, day.value);
}

// The digits that the date begins with are read; what follows them tells the form.
std::optional<Date> takeDate(std::string_view& text) {
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) != 0) {
        return takeNamedMonthFirst(text);
    }
    const Digits first = takeDigits(text);
    if (first.count == 8) {
        // 20251020 splits into 2025, 10 and 20.
        return Date(first.value / 10000, first.value / 100 % 100, first.value % 100);
    }
    // An empty view has no text[0]. With the slash, a bare "2025" or "10" goes on and fails for
    // want of its other parts.
    const char separator = text.empty() ? '/' : text[0];
    if (first.count == 4) {
        // 2025-10-20, or 2025/10/20 as some locales write it.
        const Digits month =
            separator == '/' || separator == '-' ? takeDigitsAfter(separator, text) : Digits{};
        // The same separator is asked for again, so 2025-10/20 is no date.
        const Digits day = takeDigitsAfter(separator, text);
        if (month.count == 0 || month.count > 2 || day.count == 0 || day.count > 2) {
            return std::nullopt;
        }
        return Date(first.value, month.value, day.value);
    }
    if (first.count == 0 || first.count > 2) {
        return std::nullopt;
    }
    // 20-Oct-25, as a spreadsheet writes a short date with the month's name.
    const bool namesMonth = text.size() > 1 && (separator == '-' || separator == ' ') &&
                            std::isalpha(static_cast<unsigned char>(text[1])) != 0;
    if (namesMonth) {
        text.remove_prefix(1);
        // The month must be known before a year is read; otherwise the year stays 0 and the text
        // is refused. A hyphen or a blank may precede the year, whichever came before the month.
        const int month = takeMonthName(text);
        const Digits year =
            month != 0 && (takeOne('-', text) || takeOne(' ', text)) ? takeDigits(text) : Digits{};
        if (yearOf(year) == 0) {
            return std::nullopt;
        }
        return Date(yearOf(year), month, first.value);
    }
    // 10/20/2025, or 10-20-2025 as some locales write it, with one separator throughout.
    if (separator != '/' && separator != '-') {
        return std::nullopt;
    }
    const Digits day = takeDigitsAfter(separator, text);
    const Digits year = takeDigitsAfter(separator, text);
    if (day.count == 0 || day.count > 2 || yearOf(year) == 0) {
        return std::nullopt;
    }
    // The month always comes first: 20/10/2025 asks for month 20 and gives the empty date, never a
    // swapped one.
    return Date(yearOf(year), first.value, day.value);
}

// Puts the digits in the places of y, m and d.
std::string written(Date date, std::string form) {
    if (date.empty()) {
        return {};
    }
    int year = date.year();
    int month = date.month();
    int day = date.day();
    // Goes backwards, since each part yields its last digit first: 2025 fills yyyy as 5, 2, 0, 2,
    // and a month of 7 becomes 07. Separators sort below "a" and stay.
    for (auto place = form.rbegin(); place != form.rend(); ++place) {
        if (*place >= 'a') {
            int& part = *place == 'y' ? year : *place == 'm' ? month : day;
            *place = static_cast<char>('0' + part % 10);
            part /= 10;
        }
    }
    return form;
}

// Whether the text is a time of day, as a spreadsheet or a database writes one after a date:
// 10:30, 10:30:00, 10:30:00.000, 10:30 AM. Anything else after a date makes it none, since
// "10/20/20 25" is no date of 2020.
bool isTimeOfDay(std::string_view text) {
    const Digits hours = takeDigits(text);
    const Digits minutes = takeDigitsAfter(':', text);
    constexpr int hoursADay = 24;
    constexpr int minutesAnHour = 60;
    if (hours.count == 0 || hours.count > 2 || hours.value >= hoursADay || minutes.count != 2 ||
        minutes.value >= minutesAnHour) {
        return false;
    }
    if (text.starts_with(':')) {
        const Digits seconds = takeDigitsAfter(':', text);
        if (seconds.count != 2 || seconds.value >= minutesAnHour) {
            return false;
        }
        if (text.starts_with('.')) {
            // Up to nine decimals pass; a tenth would be left in the text and fail the last test.
            if (takeDigitsAfter('.', text).count == 0) {
                return false;
            }
        }
    }
    takeBlanks(text);
    const std::string rest = upper(text);
    constexpr int hoursOnAClock = 12;
    if (rest == "AM" || rest == "PM") {
        // With AM or PM the hour must be on a clock face, so 13:00 PM and 0:30 AM are refused.
        return hours.value >= 1 && hours.value <= hoursOnAClock;
    }
    return rest.empty() || rest == "Z";
}

} // namespace

std::optional<Date> Date::read(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return Date();
    }
    const std::optional<Date> date = takeDate(text);
    // Only blanks may read as the empty date. 02/30/2025 is therefore refused instead of passing
    // for a blank.
    if (!date || date->empty()) {
        return std::nullopt;
    }
    // A time may follow the date, after blanks or a T.
    if (text.empty()) {
        return date;
    }
    // Noted before the T is cut off. A T with no time after it makes the whole text no date.
    const bool isSeparated = text[0] == ' ' || text[0] == 'T';
    if (text[0] == 'T') {
        text.remove_prefix(1);
    }
    takeBlanks(text);
    return isSeparated && isTimeOfDay(text) ? date : std::nullopt;
}

Date Date::yearsBack(int years) const {
    const Date sameDay(year() - years, month(), day());
    // 02/29/2024 less one year does not exist, so the day before it, 02/28/2023, is taken. The
    // empty date fails both tries and stays empty.
    return sameDay.empty() ? Date(year() - years, month(), day() - 1) : sameDay;
}

std::string Date::text() const {
    return written(*this, "mm/dd/yyyy");
}

std::string Date::compact() const {
    return written(*this, "yyyymmdd");
}

std::string Date::iso() const {
    return written(*this, "yyyy-mm-dd");
}

} // namespace zarn

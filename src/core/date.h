#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zarn {

/// A day of the calendar, or the empty date, which compares before every day.
class Date {
public:
    constexpr Date() = default;

    /// A day that does not exist, or lies outside the four-digit years, is the empty date.
    constexpr Date(int year, int month, int day)
        : digits_(exists(year, month, day) ? year * 10000 + month * 100 + day : 0) {}

    /// Reads month/day/year, with slashes or hyphens (a two-digit year below 70 is 20yy), yyyymmdd,
    /// yyyy-mm-dd, yyyy/mm/dd,
    /// day-month-year with the month's short name (20-Oct-25), and the month's name, the day and
    /// the year (October 20, 2025), and ignores a time after it. Blanks are the empty date;
    /// anything else is none.
    static std::optional<Date> read(std::string_view text);

    /// As read, but anything that is no date is the empty date.
    static Date parse(std::string_view text) { return read(text).value_or(Date()); }

    constexpr bool empty() const { return digits_ == 0; }
    constexpr int year() const { return digits_ / 10000; }
    constexpr int month() const { return digits_ / 100 % 100; }
    constexpr int day() const { return digits_ % 100; }

    /// The same month and day; 29 February becomes the 28th in a year that has none.
    Date yearsBack(int years) const;

    // Each of these is an empty text for the empty date.
    std::string text() const;    ///< mm/dd/yyyy, as the user reads and types it
    std::string compact() const; ///< yyyymmdd
    std::string iso() const;     ///< yyyy-mm-dd

    constexpr auto operator<=>(const Date&) const = default;

private:
    static constexpr bool exists(int year, int month, int day) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        const bool shortMonth = month == 4 || month == 6 || month == 9 || month == 11;
        const int days = month == 2 ? (leap ? 29 : 28) : (shortMonth ? 30 : 31);
        return year >= 1000 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= days;
    }

    int digits_ = 0;
};

/// The days from `first` to `last`, both included.
struct Period {
    Date first;
    Date last;

    constexpr bool contains(Date date) const { return date >= first && date <= last; }
};

} // namespace zarn

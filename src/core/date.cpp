#include "core/date.h"

#include "core/text.h"

namespace zarn {
namespace {

struct Digits {
    int value = 0;
    int count = 0;
};

Digits takeDigits(std::string_view& text) {
    Digits digits;
    for (; digits.count < 9 && !text.empty() && text[0] >= '0' && text[0] <= '9'; ++digits.count) {
        digits.value = digits.value * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    return digits;
}

Digits takeDigitsAfter(char separator, std::string_view& text) {
    if (!text.starts_with(separator)) {
        return {};
    }
    text.remove_prefix(1);
    return takeDigits(text);
}

Date takeDate(std::string_view& text) {
    const Digits first = takeDigits(text);
    if (first.count == 8) {
        return {first.value / 10000, first.value / 100 % 100, first.value % 100};
    }
    const char separator = first.count == 4 ? '-' : '/';
    const Digits second = takeDigitsAfter(separator, text);
    const Digits third = takeDigitsAfter(separator, text);
    if (first.count == 4) {
        return second.count == 2 && third.count == 2 ? Date(first.value, second.value, third.value)
                                                     : Date();
    }
    if (first.count > 2 || second.count > 2 || (third.count != 2 && third.count != 4)) {
        return {};
    }
    const int century = third.count == 4 ? 0 : third.value < 70 ? 2000 : 1900;
    return {century + third.value, first.value, second.value};
}

// Puts the digits in the places of y, m and d.
std::string written(Date date, std::string form) {
    if (date.empty()) {
        return {};
    }
    int year = date.year();
    int month = date.month();
    int day = date.day();
    for (auto place = form.rbegin(); place != form.rend(); ++place) {
        if (*place >= 'a') {
            int& part = *place == 'y' ? year : *place == 'm' ? month : day;
            *place = static_cast<char>('0' + part % 10);
            part /= 10;
        }
    }
    return form;
}

} // namespace

Date Date::parse(std::string_view text) {
    text = trimmed(text);
    const Date date = takeDate(text);
    return text.empty() || text[0] == ' ' || text[0] == 'T' ? date : Date();
}

Date Date::yearsBack(int years) const {
    const Date sameDay(year() - years, month(), day());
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

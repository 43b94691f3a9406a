/*
 * Lists the fields of the district record and handles district numbers: one function puts a typed
 * number into the hyphenated form, another tests for that form, and a third looks a number up in
 * the shipped table of abbreviations.
 */
#include "records/district.h"

#include "records/code_tables.h"

namespace zarn {

Fields<District> District::fields() {
    const District district;
    FieldLister add(district);
    add("dis_name", district.dis_name);
    add("dis_num", district.dis_num);
    add("dis_coord", district.dis_coord);
    add("dis_fax", district.dis_fax);
    add("aform", district.aform, {Holds::Year});
    add("opt1", district.opt1);
    return add.fields;
}

DistrictNumber normalisedDistrictNumber(const DistrictNumber& typed) {
    // Padding to five makes "4012" into "4012 ", from which "40" and "12" are taken; "401" first
    // becomes "0401". Nothing here tests for digits, so isDistrictNumber has to judge the result.
    std::string number = padded(typed, 5);
    if (left(number, 3).ends_with('-')) {
        return typed;
    }
    if (number.starts_with(' ')) {
        number.erase(0, 1);
    }
    if (const std::string_view digits = trimmed(number); digits.size() == 3) {
        number = "0" + std::string(left(number, 3));
    }
    const std::string_view head = left(number, 2);
    return std::string(head) + "-" + std::string(left(number, 4).substr(head.size()));
}

bool isDistrictNumber(const DistrictNumber& number) {
    const std::string_view text = number;
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    return text == unsetDistrictNumber ||
           (text.size() == 5 && isDigit(text[0]) && isDigit(text[1]) && text[2] == '-' &&
            isDigit(text[3]) && isDigit(text[4]));
}

std::string formAAbbreviation(const DistrictNumber& number) {
    for (const Row& row : shippedRows(shipped::distname)) {
        if (number == row[0]) {
            return row[1];
        }
    }
    return "ZZZ";
}

} // namespace zarn

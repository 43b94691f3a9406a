#pragma once

#include "core/field.h"

namespace zarn {

/// Two digits, a hyphen, two digits.
using DistrictNumber = Text<5>;

inline constexpr std::string_view unsetDistrictNumber = "XX-XX";

/// The one district that is shown the "G" column of an aptitude result.
inline constexpr std::string_view districtWithGValue = "97-41";

/// The district record: the program's settings.
struct District {
    Text<50> dis_name;
    DistrictNumber dis_num;
    Text<50> dis_coord; ///< the coordinator
    Text<15> dis_fax;   ///< the district's abbreviation on Form A
    Number<4> aform;    ///< the current Form A year
    Text<10> opt1;      ///< an option that is only carried

    static Fields<District> fields();
    bool operator==(const District&) const = default;
};

/// Puts the hyphen into a number typed without one: 4012 is 40-12 and 401 is 04-01.
DistrictNumber normalisedDistrictNumber(const DistrictNumber& typed);

/// Whether `number` is two digits, a hyphen and two digits, or "XX-XX" while the district is not
/// set. School codes begin with it.
bool isDistrictNumber(const DistrictNumber& number);

/// The abbreviation that the state gives the district; "ZZZ" for one that is not listed.
std::string formAAbbreviation(const DistrictNumber& number);

} // namespace zarn

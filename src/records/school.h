#pragma once

#include "core/field.h"
#include "records/district.h"
#include "records/student.h"

namespace zarn {

/// The district number, a hyphen and a three-digit school number.
using SchoolCode = Text<9>;

/// The pseudo-school of the students who have left.
inline constexpr std::string_view leftDistrictCode = "00-00-000";

/// A row of the school list, or of the district's own schools.
struct School {
    SchoolCode sch_code;
    Text<25> school; ///< its name

    /// The code at full width, a blank and the name.
    std::string pickerText() const;

    static Fields<School> fields();
    bool operator==(const School&) const = default;
};

/// The code of one of the district's schools, from the first three characters of its number.
SchoolCode schoolCode(const DistrictNumber& disnum, std::string_view schoolNumber);

void placeInLeftDistrict(Student& student);

} // namespace zarn

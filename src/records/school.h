#pragma once

#include "core/field.h"
#include "core/readers.h"
#include "records/district.h"
#include "records/student.h"

#include <span>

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

    /// Whether the row is a school, Left District among them, rather than the school list's choice
    /// of all schools or of all but Left District.
    bool isOneSchool() const { return !sch_code.beginsWith("All") && !sch_code.beginsWith("Not"); }

    static Fields<School> fields();
    bool operator==(const School&) const = default;
};

/// The code of one of the district's schools, from the first three characters of its number.
SchoolCode schoolCode(const DistrictNumber& disnum, std::string_view schoolNumber);

void placeInLeftDistrict(Student& student);

/// A student's school code: the code of one of `schools`, the school list, as it stands there, or
/// Left District's 00-00-000, which a student who has left keeps; the list's rows that choose all
/// schools, or all but Left District, are none. A student with any other code would belong to
/// no school, and drop out of every list by school.
Reading<SchoolCode> readSchoolCode(std::string_view cell, std::span<const School> schools);
inline constexpr std::string_view notASchool = "Not a school of the district";
inline constexpr std::string_view noSchool = "No school"; ///< where a student needs one

} // namespace zarn

/*
 * Builds school codes, checks a code read from a cell against the school list, and moves a student
 * to Left District by setting the code and the name together.
 */
#include "records/school.h"

#include <algorithm>

namespace zarn {

Fields<School> School::fields() {
    const School row;
    FieldLister add(row);
    add("sch_code", row.sch_code);
    add("school", row.school);
    return add.fields;
}

std::string School::pickerText() const {
    return padded(sch_code, 9) + " " + school.str();
}

// A full school number fills the code's nine characters exactly: 5 + 1 + 3, as in 00-00-000.
SchoolCode schoolCode(const DistrictNumber& disnum, std::string_view schoolNumber) {
    return padded(disnum, 5) + "-" + std::string(left(schoolNumber, 3));
}

Reading<SchoolCode> readSchoolCode(std::string_view cell, std::span<const School> schools) {
    const std::string_view code = bareCell(cell);
    // A district number with no school number after it, as ReIndex makes of an empty code, is none.
    if (code.empty() || code.ends_with('-')) {
        return {};
    }
    // Left District is accepted before the list is searched, so it passes even when `schools` is
    // empty.
    const bool isListed = code == leftDistrictCode || std::ranges::any_of(schools, [&](auto& row) {
                              return row.isOneSchool() && row.sch_code == code;
                          });
    return isListed ? Reading<SchoolCode>::of(code) : Reading<SchoolCode>::refused(notASchool);
}

void placeInLeftDistrict(Student& student) {
    student.sch_code = leftDistrictCode;
    student.school = "Left District";
}

} // namespace zarn

#include "records/school.h"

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

SchoolCode schoolCode(const DistrictNumber& disnum, std::string_view schoolNumber) {
    return padded(disnum, 5) + "-" + std::string(left(schoolNumber, 3));
}

void placeInLeftDistrict(Student& student) {
    student.sch_code = leftDistrictCode;
    student.school = "Left District";
}

} // namespace zarn

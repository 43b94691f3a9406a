/*
 * Completes a record once its status is known: the serving code, the strength code and the
 * state-test flag.
 */
#include "status/upkeep.h"

#include "records/school.h"
#include "status/identification.h"

namespace zarn {
namespace {

std::string_view stronger(double ela, double math) {
    return ela > math ? "E" : ela < math ? "M" : "B";
}

std::string_view strengthOfDimensionC(const Student& student) {
    if (student.dcname.beginsWith("GPA")) {
        return "B";
    }
    // The intermediate task's nonverbal threshold lies above its verbal one: by 6 points in
    // grade 4 and by 7 in grade 5.
    const int gap = student.dcname.beginsWith("PTA Pri") ? 0 : gradeValue(student.dcg) == 4 ? 6 : 7;
    // For an intermediate task in grade 4, verbal 90 and nonverbal 95 compare as 96 to 95 and give
    // "E".
    return stronger(numericValue(student.dcv) + gap, numericValue(student.dcnv));
}

} // namespace

void keepUpGifted(Student& student) {
    if (student.sch_code == leftDistrictCode) {
        student.gtserve = "No-LeftDist";
    }
    // A code that is already there stays, even if the results would now give another.
    if (beginsWithBlanks(student.gtmodel)) {
        student.gtmodel = strengthCode(student);
    }
}

std::string_view strengthCode(const Student& student) {
    if (student.gtstatus.beginsWith("GT-96")) {
        return "B";
    }
    // With B among the two dimensions, reading and math decide, and C is not consulted.
    if (student.gtstatus.beginsWith("GT-AB") || student.gtstatus.beginsWith("GT-BC")) {
        return stronger(numericValue(student.dber), numericValue(student.dbm));
    }
    if (student.gtstatus.beginsWith("GT-AC")) {
        return strengthOfDimensionC(student);
    }
    return "U";
}

void flagStateTest(Student& student, const ProgramValues& values) {
    // tidyAcademicCodes has emptied ngt, so no flag from an earlier evaluation remains.
    if (!student.isGifted() && qualifyingStateTest(student, values)) {
        student.ngt = "S";
    }
}

} // namespace zarn

/*
 * Evaluates the whole student table through statchk. maint_ri first puts each record's codes in
 * order, with the school names gathered once before the pass instead of a search for every
 * student.
 */
#include "status/reindex.h"

#include "core/code_page.h"
#include "status/evaluation.h"

#include <map>

namespace zarn {
namespace {

using SchoolNames = std::map<std::string, std::string, std::less<>>;

SchoolNames schoolNames(const Store& store) {
    SchoolNames names;
    for (const School& row : store.school.all()) {
        names.emplace(row.sch_code, row.school); // of two rows with one code, the first holds
    }
    return names;
}

// A code with nothing in its places 4 to 8 is a bare school number.
bool lacksDistrictNumber(const SchoolCode& code) {
    // The size of left(code, 3) is below 3 for a shorter code, which keeps substr inside the text;
    // substr(3) would throw there.
    return beginsWithBlanks(code.view().substr(left(code, 3).size()), 5);
}

void normalise(Student& student, const DistrictNumber& disnum, const SchoolNames& names) {
    if (lacksDistrictNumber(student.sch_code)) {
        student.sch_code = schoolCode(disnum, student.sch_code);
    }
    student.grade = upper(student.grade) == "PK" ? "-1" : std::to_string(gradeValue(student.grade));
    // Looked up only after the code is complete. A code that the school table lacks empties the
    // name.
    const auto school = names.find(student.sch_code.view());
    student.school = school == names.end() ? std::string_view() : school->second;
}

bool isEmptyRecord(const Student& student) {
    return beginsWithBlanks(student.lname, 5) && student.psid == 0 && student.stateid == 0;
}

} // namespace

void evaluateAll(Store& store, const ProgramValues& values) {
    store.gtdata.changeAll([&](Student& student) { statchk(student, values); });
}

void maint_ri(Store& store, const ProgramValues& values, const StudentTable::Change& first) {
    const SchoolNames names = schoolNames(store);
    const auto putInOrder = [&](Student& student) {
        // Runs ahead of the check for deletion, so that a student deleted by it is passed over.
        if (first) {
            first(student);
        }
        if (student.deleted) {
            return;
        }
        normalise(student, values.disnum, names);
        if (isEmptyRecord(student)) {
            student.markDeleted(values.today);
        } else {
            statchk(student, values);
        }
    };
    store.gtdata.rebuildOrders([&] { store.gtdata.changeAll(putInOrder); });
}

} // namespace zarn

/*
 * Builds a small district in a fresh store and gives tests ways to read it back, alter its
 * database from outside and make chosen statements fail. The constructor saves the district and
 * its schools in one transaction, then hands the same district to `values`. Triggers from makeFail
 * sit in the database file itself, where the store's own statements meet them.
 */
#include "support/district_fixture.h"

#include "records/data_folder.h"

namespace zarn {

DistrictTest::DistrictTest() {
    const District district{
        .dis_name = "Example District", .dis_num = "12-34", .dis_fax = "EXAMPLE", .aform = 2026};
    store.transaction([&] {
        store.saveDistrict(district);
        store.schadd.replaceAll({{"12-34-010", "Alder Elementary"}, {"12-34-020", "Birch Middle"}});
        store.rebuildSchoolList();
    });
    values.adopt(district);
}

std::vector<Student> DistrictTest::everyone() const {
    std::vector<Student> students;
    store.gtdata.forEach({.deleted = Deleted::Included},
                         [&](const Student& student) { students.push_back(student); });
    return students;
}

Row DistrictTest::lastNames(const std::vector<RecordId>& ids) const {
    Row names;
    for (const RecordId id : ids) {
        names.push_back(fetch(id).lname.str());
    }
    return names;
}

void DistrictTest::addTheExampleSchools() {
    store.transaction([&] {
        store.schadd.replaceAll({{"12-34-010", "Alder Elementary"},
                                 {"12-34-015", "Cedar Elementary"},
                                 {"12-34-020", "Birch Middle"},
                                 {"12-34-030", "Millbrook High"}});
        store.rebuildSchoolList();
    });
}

void DistrictTest::runSql(const std::string& sql) const {
    Database(folder / data_folder::districtFile, "").run(sql);
}

void DistrictTest::makeFail(const std::string& statement, const std::string& condition) {
    // The counter keeps trigger names apart (failure1, failure2), so one test can set several.
    // ABORT undoes the failing statement but leaves its transaction open.
    runSql("CREATE TRIGGER failure" + std::to_string(++failures_) + " BEFORE " + statement +
           " WHEN " + condition + " BEGIN SELECT RAISE(ABORT, 'made to fail'); END");
}

Student studentWithEveryField(int seed) {
    Student student;
    for (const StudentField& field : studentFields()) {
        const int n = ++seed;
        // For n = 10 the text starts "210", for n = 11 "311", so neighbours differ even in a field
        // one wide. The x's make it longer than the field, whatever the width.
        std::string text = std::to_string(n % 9 + 1) + std::to_string(n) + "ñ\",€'";
        switch (field.type) {
        case FieldType::Text:
            field.set(student, std::string_view(text.append(field.width, 'x')));
            break;
        case FieldType::Number:
            // With n = 12, a width of 4 gives 1277 and a width of 1 gives 1.
            text = std::to_string(n).append(field.width, '7').substr(0, field.width);
            field.set(student, wholeNumber(text));
            break;
        case FieldType::Date:
            // Days stop at 28, so the date exists in any month; n = 40 gives 05/13/1993.
            field.set(student, Date(1990 + n % 37, 1 + n % 12, 1 + n % 28));
            break;
        case FieldType::Logical:
            field.set(student, true);
            break;
        }
    }
    return student;
}

std::string failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace zarn

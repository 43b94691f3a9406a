/*
 * Builds the tests for newly identified and newly eligible students from the Form A year, and
 * writes that year into the records that lack it. The stamp written by `stampFormAYear` is what
 * `newlyIdentified` later compares.
 */
#include "forma/newly_identified.h"

namespace zarn {
namespace {

constexpr int earliestStamp = 1999;

Criterion giftedAboveGradeOne() {
    return allOf(
        {where(&Student::gtstatus, beginsWith("GT")),
         where(&Student::grade, [](const Grade& grade) { return gradeValue(grade) > 1; })});
}

} // namespace

Period schoolYear(Number<4> year) {
    const int last = static_cast<int>(year);
    // The year 2024 gives 07/01/2023 to 06/30/2024.
    return {{last - 1, 7, 1}, {last, 6, 30}};
}

Criterion newlyIdentified(Number<4> formAYear) {
    return allOf({giftedAboveGradeOne(), where(&Student::aform, equals(formAYear))});
}

AreaCriterion newlyEligible(Number<4> formAYear) {
    return [year = schoolYear(formAYear)](Art art) {
        return where(art, &ArtisticArea::eligible,
                     [year](Date date) { return !date.empty() && year.contains(date); });
    };
}

void stampFormAYear(Store& store, const ProgramValues& values) {
    const Date begdate = formAPeriod(values.today).first;
    // A stamp below 1999, 0 included, counts as none. Once stamped with 1999 or later, a student
    // fails this test, so a later run keeps the first stamp.
    const Criterion lacksStamp =
        allOf({giftedAboveGradeOne(),
               where(&Student::zarn_date, [begdate](Date date) { return date >= begdate; }),
               where(&Student::aform, [](Number<4> year) { return year < earliestStamp; })});
    store.transaction([&] {
        for (const RecordId id :
             store.gtdata.ids({.fields = lacksStamp.fields}, lacksStamp.holds)) {
            store.gtdata.change(id, [&](Student& student) { student.aform = values.aform; });
        }
    });
}

} // namespace zarn

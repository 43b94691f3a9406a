#include "forma/newly_identified.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr int earliestStamp = 1999;

bool isGiftedAboveGradeOne(const Student& student) {
    return student.isGifted() && gradeValue(student.grade) > 1;
}

} // namespace

Period schoolYear(int year) {
    return {{year - 1, 7, 1}, {year, 6, 30}};
}

bool isNewlyIdentified(const Student& student, Number<4> formAYear) {
    return isGiftedAboveGradeOne(student) && student.aform == formAYear;
}

bool isNewlyEligible(const Student& student, Number<4> formAYear) {
    const Period year = schoolYear(static_cast<int>(formAYear));
    return std::ranges::any_of(student.arts, [&](const ArtisticArea& area) {
        return !area.eligible.empty() && year.contains(area.eligible);
    });
}

void stampFormAYear(Store& store, const ProgramValues& values) {
    const Date begdate = formAPeriod(values.today).first;
    const auto lacksStamp = [&](const Student& student) {
        return isGiftedAboveGradeOne(student) && student.zarn_date >= begdate &&
               student.aform < earliestStamp;
    };
    const Student s;
    const StudentQuery query{.fields = fieldsOf(s, s.gtstatus, s.grade, s.zarn_date, s.aform)};
    store.transaction([&] {
        for (const RecordId id : store.gtdata.ids(query, lacksStamp)) {
            store.gtdata.change(id, [&](Student& student) { student.aform = values.aform; });
        }
    });
}

} // namespace zarn

/*
 * Counts the students tested since a given day, by ethnicity, in one pass over the records. Each
 * student counts at most once, with an aptitude result taking precedence over an achievement
 * result.
 */
#include "forma/screened_count.h"

#include <algorithm>
#include <span>

namespace zarn {
namespace {

// Stricter than the test of the other counts: a small letter or a leading blank is Other.
Ethnicity screenedEthnicity(const Student& student) {
    if (student.ec.beginsWith("W")) {
        return Ethnicity::White;
    }
    return student.ec.beginsWith("B") ? Ethnicity::Black : Ethnicity::Other;
}

// The span points into `student`, which must outlive it. The field list and the count both use
// this function, so they cover the same slots.
auto keptAchievement(const Student& student) {
    return std::span(student.achievement).first<keptAchievementSlots>();
}

StudentFields screenedFields() {
    const Student s;
    StudentFields fields = fieldsOf(s, s.ec);
    for (const AptitudeResult& result : s.aptitude) {
        fields.push_back(fieldOf(s, &result.date));
    }
    for (const AchievementResult& result : keptAchievement(s)) {
        fields.push_back(fieldOf(s, &result.date));
    }
    return fields;
}

} // namespace

Screened countScreened(const Store& store, Date begdate) {
    const auto isOfThisYear = [&](const auto& result) { return result.date >= begdate; };
    Screened screened;
    store.gtdata.forEach({.fields = screenedFields()}, [&](const Student& student) {
        // A student with both kinds of result since `begdate` goes to `byAptitude` alone, which
        // lets `Screened::all` add the two tallies without counting anyone twice.
        if (std::ranges::any_of(student.aptitude, isOfThisYear)) {
            screened.byAptitude.count(screenedEthnicity(student));
        } else if (std::ranges::any_of(keptAchievement(student), isOfThisYear)) {
            screened.byAchievementOnly.count(screenedEthnicity(student));
        }
    });
    return screened;
}

} // namespace zarn

/*
 * Makes the Form A counts in one pass over the students, each split by ethnicity group and some
 * also by grade. Referral, new identification, service and each artistic area are tested
 * independently, so one student can add to several tallies. The helpers add to the FormACounts
 * that pdwn owns and returns.
 */
#include "forma/counts.h"

#include "core/code_page.h"
#include "forma/newly_identified.h"
#include "records/scores.h"

namespace zarn {
namespace {

// Only the first letter counts, after trimming and in either case, so " w" is White. An empty code
// or any other letter is Other, which puts every student in exactly one group.
Ethnicity ethnicityGroup(const Student& student) {
    const std::string code = upper(trimmed(student.ec));
    if (code.starts_with('W')) {
        return Ethnicity::White;
    }
    return code.starts_with('B') ? Ethnicity::Black : Ethnicity::Other;
}

// RouteBC takes whatever the three tests leave, not just one status. The answer therefore means
// something only for a student already found to be newly identified, which is where
// countIdentified is called.
Route routeOf(const Student& student) {
    if (student.gtstatus.beginsWith("GT-96")) {
        return Route96;
    }
    if (student.gtstatus.beginsWith("GT-AB")) {
        return RouteAB;
    }
    return student.gtstatus.beginsWith("GT-AC") ? RouteAC : RouteBC;
}

/// The Form A cut test of an SC READY result.
bool checkready(const AchievementResult& result) {
    return meetsCut(result, reporting_year::formACuts);
}

// Only the result that ranks first is judged.
bool achievesHigh(const Student& student) {
    const AchievementResult& result = student.achievement.front();
    // The result may lie at most two grades behind the student. In grade 5 a result of grade 3 is
    // still judged (3 + 2 = 5), while one of grade 2 is not (2 + 2 < 5).
    if (gradeValue(result.grade) + 2 < gradeValue(student.grade)) {
        return false;
    }
    return upper(result.name).starts_with("SCREADY") ? checkready(result) : scoresHigh(result);
}

void countByGrade(ByGrade& counts, int firstGrade, const Student& student) {
    const int grade = gradeValue(student.grade);
    // Also guards the index into the array. A student outside the range is left out without notice
    // here but may still be in a tally that has no grades, so such a tally can exceed the sum over
    // the grades.
    if (grade >= firstGrade && grade <= lastGrade) {
        counts[grade].count(ethnicityGroup(student));
    }
}

void countIdentified(FormACounts& counts, const Student& student) {
    const Route route = routeOf(student);
    counts.identified.count(ethnicityGroup(student));
    countByGrade(counts.byRoute[route], firstIdentifiedGrade, student);
    // Counted in addition to the route above, so the high achievers are a part of Route96 and not
    // a group beside it.
    if (route == Route96 && achievesHigh(student)) {
        countByGrade(counts.highAchievement, firstIdentifiedGrade, student);
    }
}

void countArt(ArtisticCounts& counts, const Student& student, Art art, Period period) {
    const ArtisticArea& area = student.arts[art];
    // Serving goes by the status alone, whatever the dates. The three dates below are tested one
    // by one, so a student may be counted under one, two or all of them in the same area.
    if (area.status.beginsWith("C")) {
        countByGrade(counts.serving, firstServedGrade, student);
    }
    const auto countWithinPeriod = [&](Tally& tally, Date date) {
        if (period.contains(date)) {
            tally.count(ethnicityGroup(student));
        }
    };
    countWithinPeriod(counts.referred, area.referred);
    countWithinPeriod(counts.screened, area.screened);
    countWithinPeriod(counts.eligible, area.eligible);
}

// Has to name the stored fields that the tests of this pass read, for the query loads by this
// list. Only the first achievement result is included, which is the one that achievesHigh judges.
StudentFields countedFields() {
    const Student s;
    const AchievementResult& first = s.achievement.front();
    StudentFields fields = fieldsOf(s, s.grade, s.ec, s.refrd_d, s.gtstatus, s.gtserve, s.aform,
                                    first.name, first.reading, first.math, first.grade, first.date);
    for (const ArtisticArea& area : s.arts) {
        std::ranges::move(fieldsOf(s, area.status, area.referred, area.screened, area.eligible),
                          std::back_inserter(fields));
    }
    return fields;
}

} // namespace

FormACounts pdwn(const Store& store, Number<4> formAYear, Period period) {
    const Criterion isNew = newlyIdentified(formAYear);
    FormACounts counts;
    store.gtdata.forEach({.fields = countedFields()}, [&](const Student& student) {
        // Leaves the student out of everything below, the artistic areas included. There is no
        // matching test for grades above lastGrade: those students still reach the tallies without
        // grades, and countByGrade drops them from the others.
        if (gradeValue(student.grade) < firstIdentifiedGrade) {
            return;
        }
        // Unlike an artistic referral, an academic one still counts after the period's end.
        if (student.refrd_d >= period.first) {
            counts.referred.count(ethnicityGroup(student));
        }
        if (isNew.holds(student)) {
            countIdentified(counts, student);
        }
        // Does not depend on the test above, so a student who is newly identified and already
        // served counts in both.
        if (student.gtserve.beginsWith("Yes")) {
            countByGrade(counts.served, firstServedGrade, student);
        }
        for (const Art art : allArts) {
            countArt(counts.arts[art], student, art, period);
        }
    });
    return counts;
}

} // namespace zarn

/*
 * Judges one result or GPA at a time, against fixed thresholds or against a table of cuts by year
 * and grade. The stored texts are turned into numbers before they are compared, and nothing is
 * kept between calls.
 */
#include "records/scores.h"

#include <algorithm>

namespace zarn {
namespace {

// A task of the grade qualifies with either score above its threshold.
bool passes(const TaskResult& task, int grade, int verbal, int nonverbal) {
    // The scores must exceed the threshold: in grade 2 a verbal 16 passes, a 15 needs a nonverbal
    // 16.
    return gradeValue(task.grade) == grade &&
           (numericValue(task.verbal) > verbal || numericValue(task.nonverbal) > nonverbal);
}

} // namespace

bool scoresHigh(const AptitudeResult& result) {
    return std::max({numericValue(result.composite), numericValue(result.verbal),
                     numericValue(result.nonverbal), numericValue(result.quantitative)}) > 92;
}

bool scoresHigh(const AchievementResult& result) {
    return std::max(numericValue(result.reading), numericValue(result.math)) > 93;
}

bool meetsCut(const AchievementResult& result, std::span<const reporting_year::YearCuts> table) {
    const int grade = gradeValue(result.grade);
    const auto row = std::ranges::find(table, result.date.year(), &reporting_year::YearCuts::year);
    if (row == table.end() || grade < 3 || grade > 8) {
        return false;
    }
    // Grade 3 is at index 0 and grade 8 at index 5, so the range check has to come first.
    const reporting_year::Cut cut = row->grades3To8[grade - 3];
    return numericValue(result.reading) >= cut.ela || numericValue(result.math) >= cut.math;
}

bool hasQualifyingGpa(const Student& student) {
    const int grade = gradeValue(student.pd_g);
    // A GPA from grade 6 counts in grade 7 (6 + 1 >= 7) but no longer in grade 8.
    return numericValue(student.pd_gr) > 3.74 && grade > 4 &&
           grade + 1 >= gradeValue(student.grade);
}

bool passesPrimaryTask(const TaskResult& task) {
    return passes(task, 2, 15, 15) || passes(task, 3, 17, 17);
}

bool passesIntermediateTask(const TaskResult& task) {
    return passes(task, 4, 15, 21) || passes(task, 5, 17, 24);
}

} // namespace zarn

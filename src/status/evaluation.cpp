/*
 * Evaluates a student by running the steps of tidying, judging and upkeep in a fixed order, each
 * on the record as the last one left it.
 */
#include "status/evaluation.h"

#include "status/identification.h"
#include "status/result_ordering.h"
#include "status/tidying.h"
#include "status/upkeep.h"

namespace zarn {

void statchk(Student& student, const ProgramValues& values) {
    tidyAcademicCodes(student);
    tidyArtisticCodes(student);
    removeResultsOutsideWindows(student);
    if (!student.isGifted()) {
        judge(student, values);
    }
    // Asked anew, not as an else, because judge may just have made the student gifted.
    if (student.isGifted()) {
        keepUpGifted(student);
    }
    flagStateTest(student, values);
    trimLeadingZeros(student);
    // Comes last because it may drop a result that the judgement still needed.
    statchkb(student, values);
}

void addResult(Student& student, const AptitudeResult& result, const ProgramValues& values) {
    statchk(student, values);
    student.aptitude.back() = result;
    statchk(student, values);
}

void addResult(Student& student, const AchievementResult& result, const ProgramValues& values) {
    statchk(student, values);
    student.achievement.back() = result;
    statchk(student, values);
}

} // namespace zarn

/*
 * Puts a record's codes, results and numbers in order before and after the judgement. Each step
 * changes the student in place, and statchk settles which comes when.
 */
#include "status/tidying.h"

#include "records/reporting_year.h"
#include "records/school.h"

namespace zarn {
namespace {

// Leaves the gap where it is; statchkb closes it when it sorts the slots.
template <class Slots>
void emptyInvalidSlots(Slots& slots) {
    for (auto& result : slots) {
        if (beginsWithBlanks(result.name) || !reporting_year::testWindow.contains(result.date)) {
            result = {};
        }
    }
}

// Takes off one zero only: "05" becomes "5", and "00" becomes "0".
template <class... Texts>
void dropLeadingZero(Texts&... texts) {
    const auto drop = [](auto& text) {
        if (text.beginsWith("0")) {
            text = text.view().substr(1);
        }
    };
    (drop(texts), ...);
}

} // namespace

// Another code on a gifted student, such as "No-NextYear", stays as it is.
void tidyServingCode(Student& student) {
    const bool notApplicable = student.gtserve.beginsWith("N/A");
    if (student.isGifted() && (notApplicable || beginsWithBlanks(student.gtserve))) {
        student.gtserve = "Yes";
    } else if (!student.isGifted() && !notApplicable) {
        student.gtserve = "N/A";
    }
}

void tidyAcademicCodes(Student& student) {
    student.duprec = {};
    student.ngt = {};
    tidyServingCode(student);
    if (student.isGifted() && student.gtserve.beginsWith("No-LeftDist")) {
        placeInLeftDistrict(student);
    }
}

std::string_view artisticStatus(std::string_view typed) {
    typed = trimmed(typed);
    // A blank stands in for an empty text, on which front() is undefined; both end as
    // "Ineligible".
    switch (typed.empty() ? ' ' : typed.front()) {
    case 'C':
    case 'c':
        return "Currently Serving";
    case 'N':
    case 'n':
        return "Not Currently Serving";
    case 'R':
    case 'r':
        return "Reassess/Rescreen";
    default:
        return "Ineligible";
    }
}

void tidyArtisticCodes(Student& student) {
    for (ArtisticArea& area : student.arts) {
        // Running this again changes nothing, since each full wording begins with its own letter.
        // It must come before the comparison with "Ineligible".
        area.status = artisticStatus(area.status);
        if (beginsWithBlanks(area.model) || area.status == "Ineligible") {
            area.model = "N/A";
        }
    }
}

void removeResultsOutsideWindows(Student& student) {
    using reporting_year::performanceWindow;
    emptyInvalidSlots(student.aptitude);
    emptyInvalidSlots(student.achievement);
    if (!performanceWindow.contains(student.pd_gr_d)) {
        student.pd_gr = {};
        student.pd_g = {};
        student.pd_gr_d = {};
    }
    for (TaskResult* task : {&student.ptp, &student.pti}) {
        if (!performanceWindow.contains(task->date)) {
            *task = {};
        }
    }
}

void trimLeadingZeros(Student& student) {
    for (AchievementResult& result : student.achievement) {
        dropLeadingZero(result.grade, result.reading, result.math);
    }
    // The summary was copied by judge before this step, so it needs the same trimming to match its
    // result.
    dropLeadingZero(student.dbg, student.dber, student.dbm);
}

} // namespace zarn

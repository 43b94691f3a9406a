// The steps of an evaluation that put a record in order without judging it.
#pragma once

#include "records/student.h"

namespace zarn {

/// A gifted student without a serving code is served; any other student is "N/A".
void tidyServingCode(Student& student);

/// Clears the flags that the evaluation sets anew, and brings the serving code and the school into
/// line with the status.
void tidyAcademicCodes(Student& student);

/// The full wording of an artistic status, which is told by its first letter in either case.
std::string_view artisticStatus(std::string_view typed);

void tidyArtisticCodes(Student& student);

/// Empties each result that has no test name, no date, or a date outside its window.
void removeResultsOutsideWindows(Student& student);

/// Takes one leading zero off each achievement grade and score.
void trimLeadingZeros(Student& student);

} // namespace zarn

// A student's results, as lists look for them and print them.
#pragma once

#include "reports/list_layout.h"

namespace zarn {

using AptitudeTest = std::function<bool(const AptitudeResult&)>;
using AchievementTest = std::function<bool(const AchievementResult&)>;
using TaskTest = std::function<bool(const TaskResult&)>;

/// Whether a stored test name begins with `wanted`. The imports store the KTEA-3 without its
/// hyphen, so that name takes both spellings.
bool isNameOf(std::string_view stored, std::string_view wanted);

// Each of these gives a line for every place where a result is kept, to be printed if the result
// there passes the test. An `AptitudeTest` must not read the grade or the "G" score, which are not
// among the fields selected. The entry slots are empty once the status pass has run.
DetailLines aptitudeLines(const AptitudeTest& test);
DetailLines achievementLines(const AchievementTest& test);
DetailLines taskLines(const TaskTest& primary, const TaskTest& intermediate);

/// Such lines under their headings: test, scores, grade and date.
Details asResults(std::string title, DetailLines lines);

/// The results that qualified a gifted student, one for each dimension.
Details qualifyingResults();

/// The high results of the one dimension that a student who is not gifted has met.
Details resultsOfDimensionMet();

} // namespace zarn

// What counts as a high score, for the evaluation and for the lists that follow its rules.
#pragma once

#include "records/reporting_year.h"
#include "records/student.h"

#include <span>

namespace zarn {

/// The composite, verbal, nonverbal or quantitative percentile is above 92.
bool scoresHigh(const AptitudeResult& result);

/// The reading or the math percentile is above 93. Says nothing of a state test's scale scores.
bool scoresHigh(const AchievementResult& result);

/// The reading or the math scale score reaches the cut of its year and grade. A year or a grade
/// that the table lacks never does.
bool meetsCut(const AchievementResult& result, std::span<const reporting_year::YearCuts> table);

/// The GPA is above 3.74, and was earned in grade 5 or later and at most one grade ago.
bool hasQualifyingGpa(const Student& student);

bool passesPrimaryTask(const TaskResult& task);
bool passesIntermediateTask(const TaskResult& task);

} // namespace zarn

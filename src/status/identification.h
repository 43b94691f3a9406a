// The state's rules of identification. A student is gifted by an aptitude composite above 95 alone,
// or by meeting two of the dimensions A (aptitude), B (achievement) and C (GPA or performance
// task).
#pragma once

#include "records/program_values.h"
#include "records/student.h"

namespace zarn {

/// Gives a student who is not gifted the status that the results earn, with all that goes with it.
/// Every result on the record lies inside its window.
void judge(Student& student, const ProgramValues& values);

/// The serving code of a student whom the import with this serve answer identifies: "Yes" for an
/// answer that begins "Yes" or "N/A", as the date screen stores them, else "No-NextYear".
std::string_view servingOnIdentification(const ProgramValues& values);

/// The first recent state-test result that meets its cut, if any.
const AchievementResult* qualifyingStateTest(const Student& student, const ProgramValues& values);

/// Copies a performance task into the dimension C summary; `level` is "PTA Pri" or "PTA Int".
void summariseTask(Student& student, std::string_view level, const TaskResult& task);

} // namespace zarn

// The status engine: the one place where a student's status is derived from results. It reads no
// clock, table or screen, and cannot fail.
#pragma once

#include "records/program_values.h"
#include "records/student.h"

namespace zarn {

/// Evaluates one student: tidies the codes, removes results dated outside their windows, judges a
/// student who is not yet gifted, and orders the results, which leaves both entry slots empty.
/// A gifted status is never taken away.
void statchk(Student& student, const ProgramValues& values);

/// Adds a result through its entry slot. The evaluation before it frees the slot; the one after
/// judges the record with the result, and files or drops it. Each of the two reorders equal ranks.
void addResult(Student& student, const AptitudeResult& result, const ProgramValues& values);
void addResult(Student& student, const AchievementResult& result, const ProgramValues& values);

} // namespace zarn

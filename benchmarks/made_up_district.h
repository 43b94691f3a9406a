#pragma once

#include "core/path.h"
#include "records/student.h"

namespace zarn {

/// The day of every trial. The students were last evaluated the day before, so that a status pass
/// has to write every student who is not gifted.
inline constexpr Date madeUpToday{2026, 3, 15};

/// Student `number` of district 12-34, the same on every call: a full record, evaluated.
Student madeUpStudent(int number);

/// Makes zarn.db in the folder, with 40 schools and so many students.
void makeUpDistrict(const Path& folder, int students);

} // namespace zarn

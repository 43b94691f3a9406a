#pragma once

#include "records/program_values.h"
#include "records/student.h"

namespace zarn {

/// The last step of an evaluation. Ranks the results of each kind by how much they matter in the
/// student's current grade, puts the best into the first slot and empties the entry slot: of five
/// aptitude or nine achievement results, the one that ranks last is dropped.
void statchkb(Student& student, const ProgramValues& values);

} // namespace zarn

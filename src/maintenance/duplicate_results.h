#pragma once

#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// Leaves every student one of each set of identical results, and evaluates every student.
void removeDuplicateResults(Store& store, const ProgramValues& values);

} // namespace zarn

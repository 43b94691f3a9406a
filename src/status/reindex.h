// The passes of the status engine over the whole student table. Each is one transaction.
#pragma once

#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// The status pass: evaluates every student.
void evaluateAll(Store& store, const ProgramValues& values);

/// ReIndex: completes bare school numbers, normalises grades, refreshes school names, deletes
/// empty records, evaluates every student and rebuilds the orders.
///
/// A caller that changes every student just before can hand that change in as `first`, and so
/// spare the table a pass of its own. A student that it deletes is left as it leaves it.
void maint_ri(Store& store, const ProgramValues& values, const StudentTable::Change& first = {});

} // namespace zarn

#pragma once

#include "store/store.h"
#include "ui/context.h"

namespace zarn {

/// Closes the school year. First writes the year-end file; then, in one transaction, removes the
/// deleted students for good, rolls the others forward, runs ReIndex, logs itself and advances the
/// Form A year.
void closeSchoolYear(Store& store, ProgramValues& values, const Path& yearEndFile);

/// End of Year: says what it will do and, once that is confirmed, asks for the file and does it.
/// Where it has already run this school year, it says when, and a second run takes a second Y.
void eoy(Context& context);

} // namespace zarn

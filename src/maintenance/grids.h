// The grids over whole tables. Each keeps record ids and fetches the rows in view.
#pragma once

#include "ui/context.h"

namespace zarn {

/// The import log, read-only.
void viewImportDates(Context& context);

/// View All Data: every field of every student, edited in place and never evaluated. A value is
/// read by the reader of its kind and refused by the rules of Student Data, with Student Data's
/// line; so is an edit that would have the next evaluation remove a result.
void ViewData(Context& context);

/// Recover Deleted Students: those whose boxes are cleared come back when the grid closes.
void RecStud(Context& context);

} // namespace zarn

// The grids over whole tables. Each keeps record ids and fetches the rows in view.
#pragma once

#include "ui/context.h"

namespace zarn {

/// The import log, read-only.
void viewImportDates(Context& context);

/// View All Data: every field of every student, stored as it is typed and never evaluated. Beyond
/// what a field can't hold, it refuses only an edit that would have the next evaluation remove a
/// result, as Student Data refuses it.
void ViewData(Context& context);

/// Recover Deleted Students: those whose boxes are cleared come back when the grid closes.
void RecStud(Context& context);

} // namespace zarn

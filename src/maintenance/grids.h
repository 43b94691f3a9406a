// The grids over whole tables. Each keeps record ids and fetches the rows in view.
#pragma once

#include "ui/context.h"

namespace zarn {

/// The import log, read-only.
void viewImportDates(Context& context);

/// View All Data: every field of every student, edited in place and never evaluated. What is typed
/// is read by the reader that the field list gives the field and refused by the rules of Student
/// Data, in Student Data's words, with the field named by its heading; so is an edit that would
/// have the next evaluation remove a result.
void ViewData(Context& context);

/// Recover Deleted Students: those whose boxes are cleared come back when the grid closes.
void RecStud(Context& context);

} // namespace zarn

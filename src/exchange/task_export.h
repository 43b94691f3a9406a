#pragma once

#include "ui/context.h"

namespace zarn {

/// Shows the reminders and, on T, runs ReIndex, writes both files of the performance-task roster
/// and previews it. Any other answer also leaves the menu that it was started from.
void performanceTaskExport(Context& context);

} // namespace zarn

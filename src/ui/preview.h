#pragma once

#include "print/report.h"
#include "ui/context.h"

namespace zarn {

/// Shows the report a page at a time, in the window "Print Preview - " and its title, from which
/// the user prints. Returns when that is closed. A page that can't be made, and a print that fails,
/// are told on the preview's own line.
void showPreview(Context& context, const Report& report);

} // namespace zarn

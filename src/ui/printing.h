#pragma once

#include "print/report.h"
#include "ui/context.h"

namespace zarn {

/// Asks in the system's dialog where to print and which pages, and prints them. `pageInView`,
/// counted from 0, is the dialog's "current page". Cancelling ends it quietly.
void printReport(Context& context, const Report& report, std::size_t pageInView);

} // namespace zarn

#pragma once

#include "shell/student_browser.h"
#include "ui/context.h"

namespace zarn {

/// The student search. It asks until a student is picked or nothing is entered, and leaves the
/// browser where the last search stopped.
void lookup(Context& context, StudentBrowser& browser);

} // namespace zarn

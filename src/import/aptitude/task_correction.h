#pragma once

#include "ui/context.h"

namespace zarn {

/// The correction pass "Fix PTA 2025 Gifted Results": applies the qualifying results of a
/// performance-task file again, and works out every two-dimension strength code afresh.
void ptaimportfix(Context& context);

} // namespace zarn

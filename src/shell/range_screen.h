#pragma once

#include "ui/context.h"

namespace zarn {

/// The student range screen: picks a school and a span of grades for the Student Data screen.
void selecte(Context& context);

} // namespace zarn

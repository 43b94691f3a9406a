#pragma once

#include "ui/context.h"

namespace zarn {

/// Lets the user edit the district's own schools, then drops the unfinished ones and rebuilds the
/// school list.
void setUpSchools(Context& context);

} // namespace zarn

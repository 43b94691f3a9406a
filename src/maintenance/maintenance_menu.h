#pragma once

#include "ui/context.h"

namespace zarn {

/// The Maintenance Menu.
void mantmenu(Context& context);

} // namespace zarn

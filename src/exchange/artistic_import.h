#pragma once

#include "ui/context.h"

namespace zarn {

/// The artistic import menu.
void artimport(Context& context);

} // namespace zarn

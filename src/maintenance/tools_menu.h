#pragma once

#include "ui/context.h"

namespace zarn {

/// The Tools Menu.
void DELTOOLS(Context& context);

} // namespace zarn

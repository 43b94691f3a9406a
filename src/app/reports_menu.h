#pragma once

#include "ui/context.h"

namespace zarn {

/// The Reports Menu.
void reptmenua(Context& context);

} // namespace zarn

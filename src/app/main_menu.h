#pragma once

#include "ui/context.h"

namespace zarn {

/// The Main Menu; it returns when the user quits.
void mainMenu(Context& context);

} // namespace zarn

#pragma once

#include "ui/context.h"

namespace zarn {

/// The Academic Reports Menu. Its lists rely on the status pass having just run.
void reptmenu(Context& context);

/// The Artistic Reports Menu.
void reptartmenu(Context& context);

} // namespace zarn

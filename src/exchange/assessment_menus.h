#pragma once

#include "ui/menu.h"

namespace zarn {

/// The item of the state's task results, which the refusals of other imports name.
extern const ItemPath performanceTaskItem;

/// The menu "Import Assessment Results", with the menus below it that lead to every importer.
void import01(Context& context);

} // namespace zarn

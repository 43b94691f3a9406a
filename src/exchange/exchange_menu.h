#pragma once

#include "ui/menu.h"

namespace zarn {

/// The menu "Import/Export Selections", the way to every import and to the exports.
void exptmenu(Context& context);

} // namespace zarn

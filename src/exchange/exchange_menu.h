#pragma once

#include "ui/context.h"

namespace zarn {

/// The menu "Import/Export Selections", the way to every import and to the exports.
void exptmenu(Context& context);

} // namespace zarn

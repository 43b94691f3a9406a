#pragma once

#include "ui/context.h"

namespace zarn {

/// The menu "Import Assessment Results", with the menus below it that lead to every importer.
void import01(Context& context);

} // namespace zarn

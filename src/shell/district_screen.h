#pragma once

#include "ui/context.h"

namespace zarn {

/// The district set-up screen: name, number and Form A year. However it is left, it stores the
/// district record and the program-wide values follow. A new number gets its abbreviation at the
/// next launch.
void distscrn(Context& context);

} // namespace zarn

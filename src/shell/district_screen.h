#pragma once

#include "ui/context.h"

namespace zarn {

/// The district set-up screen: name, number and Form A year. Return stores the district record,
/// and the program-wide values follow; it refuses a number that is not two digits and two digits
/// once the hyphen is put in, and a year that is not four digits. The close box stores as Return
/// does, but keeps the stored number or year in place of one that Return refuses, and says so. A
/// new number gets its abbreviation at the next launch.
void distscrn(Context& context);

} // namespace zarn

// The move to Left District, of the students whom the rosters have stopped naming.
#pragma once

#include "store/store.h"
#include "ui/context.h"

namespace zarn {

/// Takes every student last updated before `cutOff`. One who is gifted and served is marked
/// "Yes-Moved" and stays at the school until End of Year; any other goes to Left District. Nobody
/// is evaluated.
void moveToLeftDistrict(Store& store, Date cutOff);

/// Asks for the cut-off and a one-letter answer, starting from the presets, and moves on Y.
void offerMoveToLeftDistrict(Context& context, Date cutOff, std::string_view answer);

} // namespace zarn

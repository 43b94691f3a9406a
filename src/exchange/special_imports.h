#pragma once

#include "ui/context.h"

namespace zarn {

/// Imports the AP course file, without a review.
void apstatusps(Context& context);

/// Imports the academic referral file, dated by the date of data.
void arexceld2(Context& context);

/// Imports the WildCard codes.
void wildcardimport(Context& context);

/// Imports the Brannock status file and runs ReIndex.
void brannock(Context& context);

} // namespace zarn

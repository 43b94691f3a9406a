#pragma once

#include "exchange/loaded_rows.h"
#include "ui/context.h"

namespace zarn {

/// Imports the AP course file, without a review.
void apstatusps(Context& context);

// Each import below is handed the items that a refusal of its file names.

/// Imports the academic referral file, dated by the date of data.
void arexceld2(Context& context, const FileItems& items);

/// Imports the WildCard codes.
void wildcardimport(Context& context, const FileItems& items);

/// Imports the Brannock status file and runs ReIndex.
void brannock(Context& context, const FileItems& items);

} // namespace zarn

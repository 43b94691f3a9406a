// The roster imports: date of data, file, review, update, and then the move to Left District.
#pragma once

#include "exchange/roster_file.h"

namespace zarn {

/// Imports the tab-delimited roster.
void pszarn01(Context& context);

/// Imports the comma-delimited roster.
void sasistateidcomma(Context& context);

/// The rows as the review lists them: the tab form by name, so that the user can see whether the
/// end of the alphabet arrived, and the comma form as the file has them.
LoadedRows<RosterRow> inReviewOrder(const Roster& roster);

} // namespace zarn

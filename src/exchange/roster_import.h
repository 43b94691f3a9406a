// The roster imports: date of data, file, review, update, and then the move to Left District,
// which is not offered where a row could not be read.
#pragma once

#include "exchange/roster_file.h"

namespace zarn {

/// Imports the tab-delimited roster. A refusal of the file names `items`, the comma form's item
/// among them.
void pszarn01(Context& context, const FileItems& items);

/// Imports the comma-delimited roster. A refusal of the file names `items`, the tab form's item
/// among them.
void sasistateidcomma(Context& context, const FileItems& items);

/// The rows as the review lists them: the tab form by name, so that the user can see whether the
/// end of the alphabet arrived, and the comma form as the file has them.
LoadedRows<RosterRow> inReviewOrder(const Roster& roster);

} // namespace zarn

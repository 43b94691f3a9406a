// The reports of the rows that reached no student, from which the coordinator types them in by
// hand. An import refills the list within its own transaction (`store.notfnd.clear()`, then
// `append` row by row) and previews it once that has been committed.
#pragma once

#include "core/text.h"
#include "ui/context.h"

namespace zarn {

inline constexpr std::string_view noIdMatch = "No ID Match";      ///< the one reason ever given
inline constexpr std::string_view unmatchedRow = "unmatched row"; ///< what the lists count

enum class NotFoundReport {
    notfnds,    ///< aptitude or achievement scores
    notfndsi,   ///< the Iowa and MAP scores
    notfndstar, ///< performance-task scores, with the result that qualified
    notfndart,  ///< artistic data, whose one area belongs in `source`
};

/// Previews `notfnd` as it is stored, also when it is empty. `source` says whose rows they are.
void previewNotFound(Context& context, NotFoundReport report, const Row& source);

} // namespace zarn

// The reports of the rows that reached no student, from which the coordinator types them in by
// hand. An import refills the list within its own transaction (`store.notfnd.clear()`, then
// `append` row by row) and previews it once that has been committed.
#pragma once

#include "ui/context.h"

namespace zarn {

inline constexpr std::string_view noIdMatch = "No ID Match";

enum class NotFoundReport {
    notfnds,    ///< aptitude or achievement scores
    notfndsi,   ///< the Iowa and MAP scores
    notfndstar, ///< performance-task scores, with the result that qualified
    notfndart,  ///< artistic data
};

/// Previews `notfnd` as it is stored, also when it is empty.
void previewNotFound(Context& context, NotFoundReport report);

} // namespace zarn

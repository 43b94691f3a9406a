#pragma once

#include "import/batch.h"
#include "import/not_found.h"

namespace zarn {

/// The lines under a not-found report's title: the import, its key and its file.
Row sourceOf(const Batch& batch);

/// Previews `notfnds` with the IDs that the batch's import lists, and with `scores`.
void previewUnmatched(Context& context, const Batch& batch, const std::vector<ListedScore>& scores);

/// The same as the last step of an import.
std::function<void(Context&, Batch&)> reportOf(std::vector<ListedScore> scores);

/// The list of the Iowa and MAP imports.
void notfndsi(Context& context, const Batch& batch);

} // namespace zarn

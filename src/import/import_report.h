#pragma once

#include "import/batch.h"
#include "import/not_found.h"

namespace zarn {

/// The lines under a not-found report's title: the import, its key and its file.
Row sourceOf(const Batch& batch);

/// The last step of an import that refills `notfnd`.
std::function<void(Context&, Batch&)> reportOf(NotFoundReport report);

} // namespace zarn

#pragma once

#include "records/range.h"
#include "ui/context.h"

namespace zarn {

/// The Student Data screen: one student of the range at a time, beginning with `start`, every field
/// edited in place.
void edit800(Context& context, const Range& range, RecordId start);

} // namespace zarn

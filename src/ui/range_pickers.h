#pragma once

#include "records/range.h"

namespace zarn {

class Form;

/// Adds the rows "School", "Low Grade" and "High Grade" to the form, bound to `range`.
void addRangePickers(Form& form, Range& range, const std::vector<School>& schools);

} // namespace zarn

#pragma once

#include "records/range.h"

#include <optional>

namespace zarn {

class Form;

/// Adds the rows "School", "Low Grade" and "High Grade" to the form, bound to `range`.
void addRangePickers(Form& form, Range& range, const std::vector<School>& schools);

/// Why a screen can't act on choices that can take in nobody: a high grade below the low grade,
/// or dates that end before they begin. Empty if it can.
std::string objectionToRange(const Range& range, std::optional<Period> dates = {});

} // namespace zarn

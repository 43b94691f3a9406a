#pragma once

#include "core/date.h"
#include "core/path.h"

#include <functional>

namespace zarn {

/// Runs the program on a data folder until the user quits. If the folder can't be used, it shows
/// why instead and returns false.
bool launch(const Path& folder, const std::function<Date()>& calendar);

} // namespace zarn

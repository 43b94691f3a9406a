// The step that every import with a list shares: the user looks the loaded rows over before any
// of them reaches a student.
#pragma once

#include "ui/grid.h"

namespace zarn {

inline constexpr std::string_view reviewTitle =
    "View Data - Check Data Alignment - Press ESC or Ctrl+W to exit";

/// An import's own lines around "Did data appear correctly formatted in listed fields?".
struct ReviewLines {
    Row before;
    Row after;
};

/// Shows the grid and then, under the same title, asks "Continue (T/F)". True only for T.
bool review(Context& context, const Grid& grid, const ReviewLines& lines = {});

} // namespace zarn

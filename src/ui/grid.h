#pragma once

#include "core/text.h"
#include "ui/context.h"

namespace zarn {

struct GridColumn {
    std::string heading;
    int width = 0; ///< in characters; a wider heading widens its column
};

/// Rows in a window that Esc or Ctrl+W closes. Only the rows in view are asked for, so a caller
/// keeps record ids behind a long grid, not records.
struct Grid {
    std::string title;
    std::vector<GridColumn> columns;
    std::size_t rowCount = 0;
    std::function<Row(std::size_t row)> row;

    /// Makes the cells editable. It stores what was typed, or throws a Failure that says why not.
    std::function<void(std::size_t row, std::size_t column, std::string_view typed)> edit;

    /// Gives each row a box, which Space or a click sets and clears.
    std::function<bool(std::size_t row)> isMarked;
    std::function<void(std::size_t row, bool marked)> setMarked;

    /// For rows too many to count before the grid opens. Called as the user nears the top or the
    /// bottom, each adds rows at its end and returns how many; rows added above renumber the rest.
    std::function<std::size_t()> growAbove;
    std::function<std::size_t()> growBelow;
};

/// Returns the row that the grid was on when it closed.
std::size_t showGrid(Context& context, const Grid& grid);

} // namespace zarn

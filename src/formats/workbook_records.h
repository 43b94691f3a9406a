// The BIFF5 records of an Excel 5 workbook. Its stream holds the globals, and then for each sheet
// an opening, the cells row by row, and a closing.
#pragma once

#include "core/value.h"

#include <span>
#include <vector>

namespace zarn::biff {

inline constexpr std::size_t rowsPerSheet = 16384;

/// The fonts, the formats and the list of the sheets, which follow in these sizes.
std::string globals(std::span<const std::size_t> sheetSizes);

/// Up to and including the row of names. `widths` are in characters; `rows` counts that row too.
std::string sheetOpening(std::span<const Column> columns, std::span<const std::size_t> widths,
                         std::size_t rows);

std::string sheetClosing(bool isFirstSheet);

/// Turns rows into cells, and notes how wide the columns must be to show them.
class CellEncoder {
public:
    explicit CellEncoder(std::span<const Column> columns);

    /// Blank texts and empty dates get no cell. The bytes last until the next call.
    std::string_view encode(std::size_t row, std::span<const Value> values);

    std::span<const std::size_t> widths() const { return widths_; }

private:
    std::vector<std::size_t> widths_;
    std::string bytes_;
};

} // namespace zarn::biff

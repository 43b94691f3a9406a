// An Excel 5 workbook opens with the list of its sheets, and each sheet with its size, none of
// which is known until the last row. So the cells wait in a temporary file beside the workbook.
#pragma once

#include "core/value.h"
#include "formats/output_file.h"

#include <QTemporaryFile>

#include <vector>

namespace zarn {

/// Writes a workbook of up to 256 columns, in the way that output_file.h shows. Each sheet has a
/// row of the columns' names and up to 16,383 rows; a longer list goes on in further sheets.
class WorkbookWriter {
public:
    WorkbookWriter(const Path& file, std::vector<Column> columns);

    void add(const std::vector<Value>& row);
    void finish();

private:
    struct Sheet {
        std::size_t rows = 1; ///< the row of names included
        std::size_t bytes = 0;
    };

    std::string sheetOpening(const Sheet& sheet) const;
    void copyCells(std::size_t bytes);

    OutputFile output_;
    std::vector<Column> columns_;
    std::vector<std::size_t> widths_; ///< of each column's longest content
    std::vector<Sheet> sheets_{1};
    QTemporaryFile cells_;
    std::string rowBytes_;
};

} // namespace zarn

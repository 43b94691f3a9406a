// An Excel 5 workbook opens with the list of its sheets, and each sheet with its size, none of
// which is known until the last row. So the cells wait in a temporary file beside the workbook.
#pragma once

#include "formats/output_file.h"
#include "formats/workbook_records.h"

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
        std::size_t cellBytes = 0;
    };

    void setCellsAside();
    void copyCells(std::size_t bytes);

    OutputFile output_;
    std::vector<Column> columns_;
    biff::CellEncoder encoder_;
    std::vector<Sheet> sheets_;
    QTemporaryFile cellFile_;
    std::string cells_; ///< on their way to or from `cellFile_`
};

} // namespace zarn

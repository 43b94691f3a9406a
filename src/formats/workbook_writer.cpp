/*
 * Encodes each row as it arrives and parks the bytes in a temporary file, while `sheets_` counts
 * the rows and bytes of each sheet. finish() then has every size and width it needs, and writes
 * the workbook front to back, reading the cells in again in the order they were added. `cells_` is
 * the buffer for both directions.
 */
#include "formats/workbook_writer.h"

#include "formats/compound_file.h"

#include <numeric>

namespace zarn {

// `encoder_` reads `columns_`, not the moved-from parameter, so `columns_` must stay declared
// before it. Starting with one sheet keeps back() valid, and gives a workbook without rows its row
// of names.
WorkbookWriter::WorkbookWriter(const Path& file, std::vector<Column> columns)
    : output_(file), columns_(std::move(columns)), encoder_(columns_), sheets_(1),
      cellFile_(QString::fromStdString(pathText(file) + ".XXXXXX")) {
    // Unbuffered, so that a full disk is found by the write that meets it.
    if (!static_cast<QFile&>(cellFile_).open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        throw output_.failure(cellFile_);
    }
}

void WorkbookWriter::add(const std::vector<Value>& row) {
    if (sheets_.back().rows == biff::rowsPerSheet) {
        sheets_.emplace_back();
    }
    Sheet& sheet = sheets_.back();
    // `rows` starts at 1, so a sheet's first row gets index 1, below the names, and its last
    // 16383.
    const std::string_view cells = encoder_.encode(sheet.rows++, row);
    sheet.cellBytes += cells.size();
    cells_ += cells;
    if (cells_.size() >= OutputFile::blockSize) {
        setCellsAside();
    }
}

void WorkbookWriter::finish() {
    // The last partial block must reach the file before copyCells() reuses the buffer.
    setCellsAside();
    if (!cellFile_.seek(0)) {
        throw output_.failure(cellFile_);
    }
    // Built twice, for its size and for its bytes; both agree because the widths no longer change.
    const auto opening = [&](std::size_t sheet) {
        return biff::sheetOpening(columns_, encoder_.widths(), sheets_[sheet].rows);
    };
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        sizes.push_back(opening(i).size() + sheets_[i].cellBytes +
                        biff::sheetClosing(i == 0).size());
    }
    const std::string globals = biff::globals(sizes);
    writeCompoundFile(output_, "Book", std::reduce(sizes.begin(), sizes.end(), globals.size()),
                      [&] {
                          output_.write(globals);
                          for (std::size_t i = 0; i < sheets_.size(); ++i) {
                              output_.write(opening(i));
                              copyCells(sheets_[i].cellBytes);
                              output_.write(biff::sheetClosing(i == 0));
                          }
                      });
    output_.commit();
}

void WorkbookWriter::setCellsAside() {
    output_.writeFully(cellFile_, cells_);
    cells_.clear();
}

void WorkbookWriter::copyCells(std::size_t bytes) {
    // Stops exactly at the sheet's end, where the next sheet's cells begin.
    for (; bytes > 0; bytes -= cells_.size()) {
        cells_.resize(std::min(bytes, OutputFile::blockSize));
        if (cellFile_.read(cells_.data(), std::ssize(cells_)) != std::ssize(cells_)) {
            throw output_.failure(cellFile_);
        }
        output_.write(cells_);
    }
}

} // namespace zarn

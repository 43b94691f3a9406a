// Reading a report as its reader would, without a window. For the preview in front, see
// User::previewPageCount and its neighbours.
#pragma once

#include "core/path.h"
#include "core/text.h"
#include "print/report.h"

namespace zarn {

/// Every text of the page, as lines from top to bottom and cells from left to right. A label and
/// its value are two cells, and a table's empty cells are kept.
std::vector<Row> linesOf(const Page& page);

/// The same as one text: cells are parted by " | ", and each line ends in "\n".
std::string textOf(const Page& page);
std::string textOf(const Report& report);

/// Only the rows of the tables, total rows included: for a list, the lines of its entries.
std::vector<Row> tableRowsOf(const Page& page);
std::vector<Row> tableRowsOf(const Report& report);

/// The texts that are cut short, overlap another or lie off the printable sheet. None should.
Row flawsOf(const Report& report);

/// To look at it: pdftoppm -r 70 -png report.pdf page
void saveAsPdf(const Report& report, const Path& file);

} // namespace zarn

// What readers that we did not write make of our files. A reader that fails throws.
#pragma once

#include "core/path.h"
#include "core/text.h"

namespace zarn {

/// The rows of one sheet as xlrd reads them, the names first. A number is shown with all its
/// digits, a date as mm/dd/yyyy, a logical value as T or F.
std::vector<Row> readWorkbook(const Path& file, int sheet = 0);

/// The type of each of those cells: "text", "number", "date", "logical" or "empty".
std::vector<Row> workbookCellTypes(const Path& file, int sheet = 0);

/// The field names and then the records as dbfread reads them, values shown as above. Records
/// marked deleted come last, with a further cell "*".
std::vector<Row> readTableFile(const Path& file);

/// The entries of a tag as index_dump walks them, each as "key record-number".
Row readIndexTag(const Path& file, const std::string& tag, bool numeric = false);

/// The other way round: a table file by Perl's XBase. A field is "NAME TYPE WIDTH DECIMALS", a date
/// is yyyymmdd, a logical value 1 or 0, and a further cell "*" marks a record deleted.
void writeForeignTableFile(const Path& file, const Row& fields, const std::vector<Row>& records);

} // namespace zarn

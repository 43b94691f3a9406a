// The shipped tables: each file data/<name>.txt is compiled in as `shipped::<name>`. A line is a
// row, an empty line is a blank row, and tabs separate the columns.
#pragma once

#include "core/text.h"
#include "records/shipped_tables.h"

namespace zarn {

std::vector<Row> shippedRows(std::string_view table);

/// A pick list's items: each row's columns with one blank between them.
Row shippedItems(std::string_view table);

} // namespace zarn

// The shipped tables: each file data/<name>.txt is compiled in as `shipped::<name>`. A line is a
// row, an empty line is a blank row, and tabs separate the columns.
#pragma once

#include "core/text.h"
#include "records/shipped_tables.h"

namespace zarn {

/// The rows of the table, which lasts as long as the program.
const std::vector<Row>& shippedRows(std::string_view table);

/// A pick list's items: each row's columns with one blank between them.
const Row& shippedItems(std::string_view table);

} // namespace zarn

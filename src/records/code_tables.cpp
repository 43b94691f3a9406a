#include "records/code_tables.h"

namespace zarn {

std::vector<Row> shippedRows(std::string_view table) {
    if (table.ends_with('\n')) {
        table.remove_suffix(1);
    }
    std::vector<Row> rows;
    for (const std::string& line : split(table, '\n')) {
        rows.push_back(split(line, '\t'));
    }
    return rows;
}

Row shippedItems(std::string_view table) {
    Row items;
    for (const Row& row : shippedRows(table)) {
        items.push_back(join(row, " "));
    }
    return items;
}

} // namespace zarn

// Statements spelled from a record's field list. Only the program's own names enter them.
#pragma once

#include "core/field.h"
#include "store/database.h"

namespace zarn::sql {

/// Every table also gets `recno`, the record's id.
std::string createTable(const std::string& table, const std::vector<Column>& columns);

/// Gives a table of a file written before the column was added the column, empty in every record.
std::string addColumn(const std::string& table, const Column& column);

/// "a, b, c"
std::string names(const std::vector<Column>& columns);

/// Takes one parameter a column.
std::string insert(const std::string& table, const std::vector<Column>& columns);

/// Takes one parameter a column, then the record's id.
std::string update(const std::string& table, const std::vector<Column>& columns);

/// Fills `fields` of the record from the first columns of the row.
template <class Record>
void read(const ResultRow& row, const Fields<Record>& fields, Record& record) {
    int column = 0;
    for (const Field<Record>& field : fields) {
        field.set(record, row.value(column++, field.type));
    }
}

} // namespace zarn::sql

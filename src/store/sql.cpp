/*
 * Spells SQL text from a table's name and its column list, with a `?` wherever a value belongs.
 * Columns appear in the order of the list, so the caller must bind its values in that same order.
 * Names are joined in unquoted and have to be valid SQL identifiers.
 */
#include "store/sql.h"

namespace zarn::sql {
namespace {

// Only a date may be NULL. The other types need their defaults, since SQLite refuses to add a NOT
// NULL column without one.
std::string_view declaration(FieldType type) {
    switch (type) {
    case FieldType::Text:
        return " TEXT NOT NULL DEFAULT ''";
    case FieldType::Date:
        return " TEXT";
    case FieldType::Number:
    case FieldType::Logical:
        break;
    }
    return " INTEGER NOT NULL DEFAULT 0";
}

template <class Spell>
std::string list(const std::vector<Column>& columns, Spell spell) {
    Row items;
    for (const Column& column : columns) {
        items.push_back(spell(column));
    }
    return join(items, ", ");
}

} // namespace

std::string createTable(const std::string& table, const std::vector<Column>& columns) {
    const auto declare = [](const Column& column) {
        return column.name + std::string(declaration(column.type));
    };
    return "CREATE TABLE " + table + " (" + list(columns, declare) + ", recno INTEGER PRIMARY KEY)";
}

// SQLite appends the column after `recno`, so a query that relies on field order must name its
// columns.
std::string addColumn(const std::string& table, const Column& column) {
    return "ALTER TABLE " + table + " ADD COLUMN " + column.name +
           std::string(declaration(column.type));
}

std::string names(const std::vector<Column>& columns) {
    return list(columns, [](const Column& column) { return column.name; });
}

// OR FAIL spares SQLite a journal of its own for each statement: the transaction undoes it all.
std::string insert(const std::string& table, const std::vector<Column>& columns) {
    // `recno` is left out, so SQLite assigns it. Columns a and b give "(a, b) VALUES (?, ?)".
    return "INSERT OR FAIL INTO " + table + " (" + names(columns) + ") VALUES (" +
           list(columns, [](const Column&) { return "?"; }) + ")";
}

// With two columns the id is the third parameter. An id that no row has changes nothing and raises
// no error.
std::string update(const std::string& table, const std::vector<Column>& columns) {
    return "UPDATE OR FAIL " + table + " SET " +
           list(columns, [](const Column& column) { return column.name + " = ?"; }) +
           " WHERE recno = ?";
}

} // namespace zarn::sql

#pragma once

#include "records/student.h"
#include "store/sql.h"

namespace zarn {

/// A table of plain records with one order. `Record::fields()` lists its columns.
template <class Record>
class Table {
public:
    /// `key` is the SQL that orders the records; equal keys, or none, leave them in record order.
    Table(Database& database, std::string name, const std::string& key = "")
        : database_(database), name_(std::move(name)), fields_(Record::fields()),
          select_("SELECT " + sql::names(columnsOf(fields_)) + " FROM " + name_),
          order_(" ORDER BY " + (key.empty() ? key : key + ", ") + "recno"),
          insert_(sql::insert(name_, columnsOf(fields_))) {}

    void create() { database_.run(sql::createTable(name_, columnsOf(fields_))); }

    /// Adds each column that the table of a file written before it lacks, empty in every record.
    void addMissingColumns() {
        for (const Column& column : columnsOf(fields_)) {
            const std::int64_t present =
                database_.number("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?",
                                 {std::string_view(name_), std::string_view(column.name)});
            if (present == 0) {
                database_.run(sql::addColumn(name_, column));
            }
        }
    }

    std::vector<Record> all() const { return read(select_ + order_, {}); }

    /// For a table that may be long: the records' ids in order, and one record by its id.
    std::vector<RecordId> ids() const {
        return database_.numbers("SELECT recno FROM " + name_ + order_);
    }
    Record fetch(RecordId id) const { return read(select_ + " WHERE recno = ?", {id}).at(0); }

    RecordId append(const Record& record) {
        database_.run(insert_, valuesOf(fields_, record));
        return database_.lastInsertedId();
    }

    void save(RecordId id, const Record& record) {
        Database::Parameters parameters = valuesOf(fields_, record);
        parameters.emplace_back(id);
        database_.run(sql::update(name_, columnsOf(fields_)), parameters);
    }

    void remove(RecordId id) { database_.run("DELETE FROM " + name_ + " WHERE recno = ?", {id}); }
    void clear() { database_.run("DELETE FROM " + name_); }

    void replaceAll(const std::vector<Record>& records) {
        database_.transaction([&] {
            clear();
            for (const Record& record : records) {
                append(record);
            }
        });
    }

private:
    std::vector<Record> read(const std::string& select,
                             const Database::Parameters& parameters) const {
        std::vector<Record> records;
        database_.query(select, parameters, [&](const ResultRow& row) {
            sql::read(row, fields_, records.emplace_back());
        });
        return records;
    }

    Database& database_;
    std::string name_;
    Fields<Record> fields_;
    std::string select_;
    std::string order_;
    std::string insert_;
};

} // namespace zarn

// The rows of a district file, from their loading through their review. Each is kept as the bare
// text of its values, a fraction of the record's size, and made a record again when it is wanted.
#pragma once

#include "core/field.h"
#include "formats/text_reader.h"
#include "ui/grid.h"

#include <algorithm>

namespace zarn {

/// What a file's cell is worth in the column. Numbers, and texts as short as grades and scores,
/// lose the blanks around them; longer texts keep theirs.
Value cellValue(std::string_view cell, const Column& column);

/// The record whose `columns` are the line's cells, by position.
template <class Record>
Record recordOf(const DelimitedLine& line, const Fields<Record>& columns) {
    Record record;
    std::size_t position = 0;
    for (const Field<Record>& column : columns) {
        column.set(record, cellValue(line.cell(++position), column));
    }
    return record;
}

template <class Record>
void copyFields(const Fields<Record>& fields, const Record& from, Record& to) {
    for (const Field<Record>& field : fields) {
        field.set(to, field.get(from));
    }
}

template <class Record>
class LoadedRows {
public:
    /// Only `fields` are kept of each record.
    explicit LoadedRows(Fields<Record> fields) : fields_(std::move(fields)) {}

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    void add(const Record& record) {
        std::string text;
        for (const Field<Record>& field : fields_) {
            text.append(toText(field.get(record))).push_back(valueEnd);
        }
        rows_.push_back(std::move(text));
    }

    Record operator[](std::size_t row) const {
        Record record;
        std::string_view rest = rows_[row];
        for (const Field<Record>& field : fields_) {
            const std::size_t end = rest.find(valueEnd);
            field.set(record, toValue(rest.substr(0, end), field.type));
            rest.remove_prefix(end + 1);
        }
        return record;
    }

    /// The rows in the order of `keyOf(record)`. Equal keys keep their order.
    template <class KeyOf>
    LoadedRows sortedBy(KeyOf keyOf) const {
        std::vector<std::pair<decltype(keyOf(Record())), std::size_t>> keys;
        for (std::size_t row = 0; row < size(); ++row) {
            keys.emplace_back(keyOf((*this)[row]), row);
        }
        std::ranges::sort(keys);
        LoadedRows sorted(fields_);
        for (const auto& key : keys) {
            sorted.rows_.push_back(rows_[key.second]);
        }
        return sorted;
    }

private:
    static constexpr char valueEnd = '\t'; ///< no field holds a control character

    Fields<Record> fields_;
    std::vector<std::string> rows_;
};

std::vector<GridColumn> gridColumns(const std::vector<Column>& columns);

/// A read-only grid of `rows`, which must outlive it. The names of `shown` are its headings.
template <class Record>
Grid reviewGrid(std::string_view title, const LoadedRows<Record>& rows,
                const Fields<Record>& shown) {
    const auto cellsOf = [&rows, shown](std::size_t row) {
        const Record record = rows[row];
        Row cells;
        for (const Field<Record>& field : shown) {
            cells.push_back(toText(field.get(record)));
        }
        return cells;
    };
    return {.title = std::string(title),
            .columns = gridColumns(columnsOf(shown)),
            .rowCount = rows.size(),
            .row = cellsOf};
}

} // namespace zarn

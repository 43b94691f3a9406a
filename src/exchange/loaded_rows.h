// The rows of a district file, from their loading through their review. Each is kept as the bare
// text of its values, a fraction of the record's size, and made a record again when it is wanted.
// A row that is not read is kept apart, only to be shown with its reason: no import can store it.
#pragma once

#include "core/field.h"
#include "core/readers.h"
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

    /// Of the rows that were read.
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    void add(const Record& record) { rows_.push_back(encoded(record)); }

    Record operator[](std::size_t row) const { return decoded(rows_[row]); }

    void addUnread(const Record& record, std::string_view reason) {
        unread_.emplace_back(encoded(record), reason);
    }

    std::size_t unreadCount() const { return unread_.size(); }
    Record unread(std::size_t row) const { return decoded(unread_[row].first); }
    std::string_view reasonUnread(std::size_t row) const { return unread_[row].second; }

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
        sorted.unread_ = unread_;
        return sorted;
    }

private:
    static constexpr char valueEnd = '\t'; ///< no field holds a control character

    std::string encoded(const Record& record) const {
        std::string text;
        for (const Field<Record>& field : fields_) {
            text.append(toText(field.get(record))).push_back(valueEnd);
        }
        return text;
    }

    Record decoded(std::string_view text) const {
        Record record;
        for (const Field<Record>& field : fields_) {
            const std::size_t end = text.find(valueEnd);
            field.set(record, toValue(text.substr(0, end), field.type));
            text.remove_prefix(end + 1);
        }
        return record;
    }

    Fields<Record> fields_;
    std::vector<std::string> rows_;
    std::vector<std::pair<std::string, std::string_view>> unread_; ///< each with its reason
};

/// Which file a line of titles begins, and which item reads it, where that is a file that an item
/// reads by its titles; empty for any other line.
std::string fileTitledBy(const DelimitedLine& titles);

/// Reads a district file whose columns stand in their places, and hands `visit` each row that is
/// read. A line of headings is passed over. A row whose ID cells do not hold IDs is kept apart in
/// `rows`, as a record of `columns` without its IDs; a file without a row that holds one is
/// refused, naming the item that reads it where its titles tell. `otherFormReader` is the item
/// that reads such a file with the other separator, if there is one.
template <class Record>
void readDistrictFile(const Path& file, Separator separator, const std::vector<IdColumn>& ids,
                      const Fields<Record>& columns, LoadedRows<Record>& rows,
                      const std::function<void(const DelimitedLine&)>& visit,
                      std::string_view otherFormReader = {}) {
    IdCells idCells(file, separator, ids);
    std::vector<std::string_view> withoutIds;
    std::string whatItIs;
    const auto read = [&](const DelimitedLine& line) {
        switch (idCells.kindOf(line)) {
        case IdCells::Kind::Heading:
            if (line.number == 1) {
                whatItIs = fileTitledBy(line);
            }
            return;
        case IdCells::Kind::Read:
            visit(line);
            return;
        case IdCells::Kind::Unread:
            withoutIds.assign(line.cells.begin(), line.cells.end());
            for (const IdColumn& id : ids) {
                if (id.position <= withoutIds.size()) {
                    withoutIds[id.position - 1] = {};
                }
            }
            rows.addUnread(recordOf(DelimitedLine{line.number, withoutIds}, columns), notAnId);
            return;
        }
    };
    readDelimited(file, separator, read, OtherForm::Refused, otherFormReader);
    idCells.requireAnId(whatItIs);
}

std::vector<GridColumn> gridColumns(const std::vector<Column>& columns);

/// A read-only grid of `rows`, which must outlive it, with the unread rows last, their IDs empty.
/// The names of `shown` are its headings.
template <class Record>
Grid reviewGrid(std::string_view title, const LoadedRows<Record>& rows,
                const Fields<Record>& shown) {
    const bool showsReasons = rows.unreadCount() != 0;
    const auto cellsOf = [&rows, shown, showsReasons](std::size_t row) {
        const bool isRead = row < rows.size();
        const Record record = isRead ? rows[row] : rows.unread(row - rows.size());
        Row cells;
        for (const Field<Record>& field : shown) {
            std::string cell = toText(field.get(record));
            // The IDs of an unread row were left out of it, and its other cells hold little: a
            // number there shows nothing rather than 0.
            if (!isRead && field.type == FieldType::Number && cell == "0") {
                cell.clear();
            }
            cells.push_back(std::move(cell));
        }
        if (showsReasons) {
            cells.emplace_back(isRead ? "" : rows.reasonUnread(row - rows.size()));
        }
        return cells;
    };
    std::vector<GridColumn> columns = gridColumns(columnsOf(shown));
    if (showsReasons) {
        columns.push_back({"Reason", 10});
    }
    return {.title = std::string(title),
            .columns = columns,
            .rowCount = rows.size() + rows.unreadCount(),
            .row = cellsOf};
}

} // namespace zarn

// The rows of a district file, from their loading through their review. Each is kept as the bare
// text of its values, a fraction of the record's size, and made a record again when it is wanted.
// A row that is not read is kept apart, only to be shown with its reason: no import can store it.
// A row that is read tells which of its fields it gives: a cell that its line does not hold, or
// that its reader refused, leaves the stored value as it is, and the review shows the reason.
#pragma once

#include "core/field.h"
#include "core/readers.h"
#include "formats/input_file.h"
#include "formats/text_reader.h"
#include "ui/grid.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace zarn {

/// The menu items that a refusal of a district file sends the user to, as the menu that starts the
/// import hands them in. Either may be empty.
struct FileItems {
    std::string otherForm;   ///< reads this file's other form, saved with the other separator
    std::string taskResults; ///< reads the state's task results, which a file's titles may show
};

/// What a district file's cell is worth in a text column. Texts as short as codes and grades lose
/// the blanks around them; longer texts keep theirs, unless they are padded at both ends.
std::string_view textIn(std::string_view cell, const Column& column);

/// The kind of value that a district file's column holds, where its field's type does not tell it.
enum class CellKind {
    ByType, ///< a number of digits alone (an ID), a date, or a text, by the field's type
    Grade,
    Score, ///< on the scale that `CellKinds::scaleOf` tells
    Gpa,
    Year,
};

/// The kinds of a district file's columns, beside its layout.
template <class Record>
struct CellKinds {
    std::vector<CellKind> ofColumn; ///< by the column's place; one beyond its end is `ByType`
    /// The scale of a score's column, which may hang on the row's cells before it, as an
    /// achievement score's hangs on its test. Needed where a column holds scores.
    ScoreRange (*scaleOf)(const Record& row, const Field<Record>& column) = nullptr;

    CellKind at(std::size_t place) const {
        return place < ofColumn.size() ? ofColumn[place] : CellKind::ByType;
    }
};

/// The kinds of `columns`: `ByType` but for the members of `record` that `kinds` names.
template <class Record>
std::vector<CellKind> kindsOf(const Fields<Record>& columns, const Record& record,
                              std::initializer_list<std::pair<const void*, CellKind>> kinds) {
    std::vector<CellKind> of(columns.size(), CellKind::ByType);
    for (std::size_t place = 0; place < columns.size(); ++place) {
        for (const auto& [member, kind] : kinds) {
            if (columns[place].is(record, member)) {
                of[place] = kind;
            }
        }
    }
    return of;
}

/// Whether the cell holds a 0 and nothing else, blanks and quotes aside.
inline bool isZero(std::string_view cell) {
    const std::string_view value = bareCell(cell);
    return !value.empty() && value.find_first_not_of('0') == std::string_view::npos;
}

/// Reads a cell into the field of `record` that the column at `place` of `columns` fills, by the
/// reader of the kind of value that the column holds. Returns the reader's reason where it refuses
/// the cell, which leaves the field as it was.
template <class Record>
std::string_view readCell(std::string_view cell, const Fields<Record>& columns,
                          const CellKinds<Record>& kinds, std::size_t place, Record& record) {
    const Field<Record>& column = columns[place];
    const auto take = [&](const Reading<std::string>& read) {
        if (!read.isRefused()) {
            column.set(record, read.value ? std::string_view(*read.value) : std::string_view());
        }
        return read.reason;
    };
    switch (kinds.at(place)) {
    case CellKind::Grade: {
        const Reading<GradeValue> grade = readGrade(cell);
        if (!grade.isRefused()) {
            column.set(record, grade.value ? std::string_view(grade.value->text) : "");
        }
        return grade.reason;
    }
    case CellKind::Score:
        // A district file carries what a record held, and a record may hold a score of 0, as
        // imports once stored it, or a GPA of 0 for none: such a file reads back as it was written.
        if (isZero(cell)) {
            column.set(record, bareCell(cell));
            return {};
        }
        return take(readScore(cell, kinds.scaleOf(record, column)));
    case CellKind::Gpa:
        if (readGpa(cell).reason == noGpa) {
            column.set(record, bareCell(cell));
            return {};
        }
        return take(readGpa(cell));
    case CellKind::Year: {
        const Reading<int> year = readYear(cell);
        if (!year.isRefused()) {
            column.set(record, std::int64_t{year.value.value_or(0)});
        }
        return year.reason;
    }
    case CellKind::ByType:
        break;
    }
    switch (column.type) {
    case FieldType::Number:
        if (const std::optional<std::int64_t> number = idIn(cell)) {
            column.set(record, *number);
            return {};
        }
        return notAnId;
    case FieldType::Date:
        if (const Reading<Date> date = readDate(cell); !date.isRefused()) {
            column.set(record, date.value.value_or(Date()));
            return {};
        }
        return notADate;
    case FieldType::Text:
    case FieldType::Logical:
        break;
    }
    column.set(record, toValue(textIn(cell, column), column.type));
    return {};
}

/// A row as a district file's line gave it.
template <class Record>
struct LoadedRow {
    Record record;
    std::size_t line = 0; ///< of the file, where the row begins
    /// One bit for each field that the row leaves as it is stored, by the field's place from 0
    /// among the rows' fields: a cell that the line does not hold, or one that its reader refused.
    std::uint64_t withheld = 0;
    /// A cell other than an ID was refused. A column deleted or inserted moves every cell after it
    /// into the next field's place, where the reader of a grade, a date or a number catches it,
    /// but not a reader of texts: so such a row withholds all of its fields, and only finds its
    /// student.
    bool isHeldBack = false;
    std::string reason; ///< the readers' reasons for the cells that they refused
    const Fields<Record>* fields = nullptr; ///< whose places the bits of `withheld` follow
    /// Of a row held back: the first cell other than an ID that a reader refused, as the file
    /// wrote it, its column's position from 1, and the reader's reason.
    std::string refusedCell;
    std::size_t refusedAt = 0;
    std::string_view refusedWhy;

    /// Whether the row holds a value to be stored of the field at `place` among `fields`.
    bool givesAt(std::size_t place) const { return (withheld >> place & 1) == 0; }

    /// Whether the row holds a value to be stored of `member` of `record`.
    template <FieldMember Member>
    bool gives(const Member& member) const {
        for (std::size_t place = 0; place < fields->size(); ++place) {
            if ((*fields)[place].is(record, &member)) {
                return givesAt(place);
            }
        }
        return false; // the file has no such column
    }
};

template <class Record>
void copyFields(const Fields<Record>& fields, const Record& from, Record& to) {
    for (const Field<Record>& field : fields) {
        field.set(to, field.get(from));
    }
}

template <class Record>
class LoadedRows {
public:
    /// Only `fields` are kept of each record. A file's columns come first among them, in their
    /// order, so that a row's withheld fields are those of its cells; there are at most 64.
    explicit LoadedRows(Fields<Record> fields) : fields_(std::move(fields)) {
        if (fields_.size() > 64) {
            throw std::logic_error("too many fields to tell which a row withholds");
        }
    }

    /// Of the rows that were read.
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    void add(const LoadedRow<Record>& row) {
        if (!row.isHeldBack) {
            ++rowsRead_;
        } else if (!firstHeldBack_) {
            firstHeldBack_ = {row.line, row.refusedAt, row.refusedCell,
                              std::string(row.refusedWhy)};
        }
        rows_.push_back(kept(row, row.reason));
    }

    /// Whether a row was read and not held back.
    bool readsARow() const { return rowsRead_ != 0; }

    /// A file whose rows were each held back, or not read at all, stores nothing: refuses it,
    /// naming the first cell that held its row back, and why. A file without such a row is left
    /// to the readers of its IDs, which refuse it where it holds none.
    void requireARowThatReads(const Path& file) const {
        if (readsARow() || !firstHeldBack_) {
            return;
        }
        const HeldBack& first = *firstHeldBack_;
        std::string why = first.reason;
        if (!why.empty()) {
            why.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(why.front())));
        }
        constexpr std::size_t shownCharacters = 30;
        throw fileFailure(file, "has no row that can be read: line " + std::to_string(first.line) +
                                    " holds \"" + std::string(left(first.cell, shownCharacters)) +
                                    "\" in column " + std::to_string(first.position) +
                                    ", which is " + why + ".");
    }

    Record operator[](std::size_t row) const { return decoded(rows_[row].values); }
    LoadedRow<Record> loaded(std::size_t row) const { return loadedFrom(rows_[row]); }

    /// Whether a row that was read, or one that was not, has a reason to show.
    bool holdsReasons() const { return !unread_.empty() || rowsWithReasons_ != 0; }

    /// The characters of the longest reason of a row, read or not.
    std::size_t longestReason() const { return longestReason_; }

    void addUnread(const LoadedRow<Record>& row, std::string_view reason) {
        unread_.push_back(kept(row, reason));
    }

    std::size_t unreadCount() const { return unread_.size(); }
    Record unread(std::size_t row) const { return decoded(unread_[row].values); }
    LoadedRow<Record> loadedUnread(std::size_t row) const { return loadedFrom(unread_[row]); }
    std::string_view reasonUnread(std::size_t row) const { return unread_[row].reason; }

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
        sorted.rowsWithReasons_ = rowsWithReasons_;
        sorted.rowsRead_ = rowsRead_;
        sorted.longestReason_ = longestReason_;
        sorted.firstHeldBack_ = firstHeldBack_;
        return sorted;
    }

private:
    static constexpr char valueEnd = '\t'; ///< no field holds a control character

    struct Kept {
        std::string values; ///< each ended by `valueEnd`
        std::uint64_t withheld;
        bool isHeldBack;
        std::size_t line;
        std::string reason;
    };

    Kept kept(const LoadedRow<Record>& row, std::string_view reason) {
        rowsWithReasons_ += reason.empty() ? 0 : 1;
        longestReason_ = std::max(longestReason_, reason.size());
        std::string text;
        for (const Field<Record>& field : fields_) {
            text.append(toText(field.get(row.record))).push_back(valueEnd);
        }
        return {std::move(text), row.withheld, row.isHeldBack, row.line, std::string(reason)};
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

    LoadedRow<Record> loadedFrom(const Kept& row) const {
        return {decoded(row.values), row.line, row.withheld, row.isHeldBack, row.reason, &fields_};
    }

    struct HeldBack {
        std::size_t line;
        std::size_t position; ///< of the column, from 1
        std::string cell;
        std::string reason;
    };

    Fields<Record> fields_;
    std::vector<Kept> rows_;
    std::vector<Kept> unread_; ///< each with its reason
    std::size_t rowsWithReasons_ = 0;
    std::size_t rowsRead_ = 0; ///< not held back
    std::size_t longestReason_ = 0;
    std::optional<HeldBack> firstHeldBack_;
};

/// Which file a line of titles begins, and which item reads it, where that is a file that an item
/// reads by its titles; empty for any other line. `taskResultsItem` reads the state's task results.
std::string fileTitledBy(const DelimitedLine& titles, std::string_view taskResultsItem);

/// The row that a line gives of `columns`, the cells of `ids` among them. A cell that the line does
/// not hold is withheld, and so is an ID cell that holds no ID, whose row is read by its other ID.
/// Of an unread row, whose IDs are not read, the IDs are left out. An ID cell kept in a text, which
/// holds no ID, keeps the cell as the file wrote it, to be listed so.
template <class Record>
LoadedRow<Record> rowOf(const DelimitedLine& line, const Fields<Record>& columns,
                        const CellKinds<Record>& kinds, const std::vector<IdColumn>& ids,
                        const IdCells& idCells, bool isUnread) {
    LoadedRow<Record> row{.line = line.number, .fields = &columns};
    const auto addReason = [&row](std::string_view reason) {
        if (row.reason.find(reason) == std::string::npos) {
            row.reason.append(row.reason.empty() ? "" : "; ").append(reason);
        }
    };
    for (std::size_t place = 0; place < columns.size(); ++place) {
        const std::uint64_t bit = std::uint64_t{1} << place;
        if (place >= line.cells.size()) {
            row.withheld |= bit;
            continue;
        }
        const auto id = std::ranges::find(ids, place + 1, &IdColumn::position);
        if (id != ids.end() && (isUnread || idCells.holdsNoId(id - ids.begin()))) {
            row.withheld |= bit;
            if (columns[place].type == FieldType::Text && !idIn(line.cells[place])) {
                columns[place].set(row.record, bareCell(line.cells[place]));
            }
            if (!isUnread) {
                addReason(notAnId);
            }
            continue;
        }
        if (const std::string_view reason =
                readCell(line.cells[place], columns, kinds, place, row.record);
            !reason.empty()) {
            row.withheld |= bit;
            if (!row.isHeldBack) {
                row.isHeldBack = true;
                row.refusedCell = bareCell(line.cells[place]);
                row.refusedAt = place + 1;
                row.refusedWhy = reason;
            }
            addReason(reason);
        }
    }
    if (row.isHeldBack) {
        row.withheld = ~std::uint64_t{0};
    }
    return row;
}

/// Reads a district file whose columns stand in their places, of the kinds `kinds`, and hands
/// `visit` each row that is read. A line of headings is passed over. Each ID cell is judged on its
/// own: a row whose ID cells hold no ID is kept apart in `rows`, with its reason; a file without a
/// row that holds one is refused, naming the item that reads it where its titles tell, or where it
/// is of the other form. So is a file whose rows that `visit` adds to `rows` are each held back.
template <class Record>
void readDistrictFile(const Path& file, Separator separator, const std::vector<IdColumn>& ids,
                      const Fields<Record>& columns, const CellKinds<Record>& kinds,
                      LoadedRows<Record>& rows,
                      const std::function<void(LoadedRow<Record>&)>& visit,
                      const FileItems& items = {}) {
    IdCells idCells(file, separator, ids, IdCells::Rule::EachCell);
    std::string whatItIs;
    const auto read = [&](const DelimitedLine& line) {
        switch (idCells.kindOf(line)) {
        case IdCells::Kind::Heading:
            if (line.number == 1) {
                whatItIs = fileTitledBy(line, items.taskResults);
            }
            return;
        case IdCells::Kind::Read: {
            LoadedRow<Record> row = rowOf(line, columns, kinds, ids, idCells, false);
            visit(row);
            return;
        }
        case IdCells::Kind::Unread:
            rows.addUnread(rowOf(line, columns, kinds, ids, idCells, true), notAnId);
            return;
        }
    };
    readDelimited(file, separator, read, OtherForm::Refused, items.otherForm);
    idCells.requireAnId(whatItIs);
    rows.requireARowThatReads(file);
}

std::vector<GridColumn> gridColumns(const std::vector<Column>& columns);

/// A read-only grid of `rows`, which must outlive it, with the unread rows last, their IDs empty.
/// The names of `shown` are its headings. Where a row has a reason, a last column shows it.
template <class Record>
Grid reviewGrid(std::string_view title, const LoadedRows<Record>& rows,
                const Fields<Record>& shown) {
    const bool showsReasons = rows.holdsReasons();
    const auto cellsOf = [&rows, shown, showsReasons](std::size_t row) {
        const bool isRead = row < rows.size();
        const LoadedRow<Record> loaded =
            isRead ? rows.loaded(row) : rows.loadedUnread(row - rows.size());
        Row cells;
        for (const Field<Record>& field : shown) {
            std::string cell = toText(field.get(loaded.record));
            // An ID that was not read was left out of its row, whose other numbers may be shifted:
            // a number there shows nothing rather than 0.
            if (!loaded.reason.empty() && field.type == FieldType::Number && cell == "0") {
                cell.clear();
            }
            cells.push_back(std::move(cell));
        }
        if (showsReasons) {
            cells.push_back(loaded.reason);
        }
        return cells;
    };
    std::vector<GridColumn> columns = gridColumns(columnsOf(shown));
    if (showsReasons) {
        // Wide enough for every row's reasons, however many a row joins.
        constexpr std::size_t headingWidth = 10;
        columns.push_back(
            {"Reason", static_cast<int>(std::max(rows.longestReason(), headingWidth))});
    }
    return {.title = std::string(title),
            .columns = columns,
            .rowCount = rows.size() + rows.unreadCount(),
            .row = cellsOf};
}

} // namespace zarn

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
#include "records/field_reading.h"
#include "store/record_rules.h"
#include "ui/grid.h"

#include <algorithm>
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

/// What a district file's cells are read against, beside the fields that they fill.
template <class Record>
struct RowGround {
    ReadingGround ground; ///< the school list and the district; the test is the row's
    /// The test that a row names before its achievement scores, on whose scale they are read.
    /// Needed where the file holds achievement scores.
    std::string (*testOf)(const Record& row) = nullptr;
    /// Where both are given, the first date of a row that the record can't hold, since it lies
    /// after `today` (`dateAfter`): it holds the row back.
    Date today;
    std::optional<LateDate> (*lateDate)(const Record& row, Date today) = nullptr;
    /// Where given, a reader's refusal of a cell in the file's own words, where it has them.
    std::string (*worded)(const Column& field, std::string_view cell, std::string_view reason,
                          const ReadingGround& ground) = nullptr;
};

/// Reads a cell into `field` of `record` by what the field holds. Returns the reader's reason
/// where it refuses the cell, which leaves the field as it was.
template <class Record>
std::string_view readCell(std::string_view cell, const Field<Record>& field, Record& record,
                          const RowGround<Record>& ground) {
    // A district file carries what a record held, and a record may hold a score of 0, as imports
    // once stored it, or a GPA of 0 for none: such a file reads back as it was written.
    if (isZeroScore(cell, field)) {
        field.set(record, bareCell(cell));
        return {};
    }
    if (field.kind.holds != Holds::AchievementScore || !ground.testOf) {
        return readInto(field, record, cell, ground.ground);
    }
    const std::string test = ground.testOf(record);
    ReadingGround onItsScale = ground.ground;
    onItsScale.test = test;
    return readInto(field, record, cell, onItsScale);
}

/// The cells that a line holds, up to the last that is not empty: a spreadsheet may write empty
/// cells beyond a file's last column.
std::size_t cellsHeld(const DelimitedLine& line);

/// Of a line that holds more cells than the `layout` columns of its layout: the place, from 0, of
/// the first such cell that is not empty.
std::size_t firstCellBeyond(const DelimitedLine& line, std::size_t layout);

/// Why a line that holds more cells than its layout's columns is held back: a column was inserted,
/// or a comma in a value is not in quotes, and every cell after it stands one place too far.
std::string cellsBeyondLayout(std::size_t held, std::size_t layout);

/// The problem of a district file none of whose rows can be read, told by the first that was held
/// back: its `line`, the `cell` at `position`, from 1, and the reader's `reason`, or the `layout`
/// columns beyond which the cell lies.
std::string noRowThatReads(std::size_t line, std::string_view cell, std::size_t position,
                           std::string_view reason, std::size_t layout, Separator separator);

/// A row as a district file's line gave it.
template <class Record>
struct LoadedRow {
    Record record;
    std::size_t line = 0; ///< of the file, where the row begins
    /// One bit for each field that the row leaves as it is stored, by the field's place from 0
    /// among the rows' fields: a cell that the line does not hold, or one that its reader refused.
    std::uint64_t withheld = 0;
    /// A cell other than an ID was refused, or the line holds a cell beyond the layout's last
    /// column. A column deleted or inserted moves every cell after it into the next field's
    /// place, where the reader of that field may catch it, but not where it reads any text: so
    /// such a row withholds all of its fields, and only finds its student.
    bool isHeldBack = false;
    std::string reason; ///< the readers' reasons for the cells that they refused
    const Fields<Record>* fields = nullptr; ///< whose places the bits of `withheld` follow
    /// Of a row held back: the first cell beyond the layout, or else the first cell other than an
    /// ID that a reader refused, as the file wrote it, its column's position from 1, and why.
    std::string refusedCell;
    std::size_t refusedAt = 0;
    std::string refusedWhy;
    std::size_t layoutColumns = 0; ///< of a row held back for a cell beyond them

    /// Whether the row holds a value to be stored of the field at `place` among `fields`.
    bool givesAt(std::size_t place) const { return (withheld >> place & 1) == 0; }

    void addReason(std::string_view why) {
        if (reason.find(why) == std::string::npos) {
            reason.append(reason.empty() ? "" : "; ").append(why);
        }
    }

    /// Holds the row back for the cell at `place`, from 0, unless a cell already has: it then
    /// withholds all of its fields.
    void holdBack(std::size_t place, std::string_view cell, std::string_view why) {
        withheld = ~std::uint64_t{0};
        if (!isHeldBack) {
            isHeldBack = true;
            refusedCell = bareCell(cell);
            refusedAt = place + 1;
            refusedWhy = why;
        }
    }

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
            firstHeldBack_ = {row.line, row.refusedAt, row.refusedCell, row.refusedWhy,
                              row.layoutColumns};
        }
        rows_.push_back(kept(row, row.reason));
    }

    /// Whether a row was read and not held back.
    bool readsARow() const { return rowsRead_ != 0; }

    /// Holds back a row that was read, for a reason found once the file was loaded, such as the
    /// record's rules: it gives none of its fields, and the review shows why.
    void holdBack(std::size_t row, std::string_view reason) {
        Kept& kept = rows_[row];
        if (!kept.isHeldBack) {
            --rowsRead_;
        }
        kept.isHeldBack = true;
        kept.withheld = ~std::uint64_t{0};
        rowsWithReasons_ += kept.reason.empty() ? 1 : 0;
        if (kept.reason.find(reason) == std::string::npos) {
            kept.reason.append(kept.reason.empty() ? "" : "; ").append(reason);
        }
        longestReason_ = std::max(longestReason_, kept.reason.size());
    }

    /// A file whose rows were each held back, or not read at all, stores nothing: refuses it,
    /// naming the first cell that held its row back, and why. A file without such a row is left
    /// to the readers of its IDs, which refuse it where it holds none.
    void requireARowThatReads(const Path& file, Separator separator) const {
        if (readsARow() || !firstHeldBack_) {
            return;
        }
        const HeldBack& first = *firstHeldBack_;
        throw fileFailure(file, noRowThatReads(first.line, first.cell, first.position, first.reason,
                                               first.layoutColumns, separator));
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
        std::size_t layoutColumns; ///< where the cell lies beyond them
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
/// holds no ID, keeps the cell as the file wrote it, to be listed so. A line that holds a cell
/// beyond the last of `columns` is held back, since its other cells may stand out of their places.
template <class Record>
LoadedRow<Record> rowOf(const DelimitedLine& line, const Fields<Record>& columns,
                        const RowGround<Record>& ground, const std::vector<IdColumn>& ids,
                        const IdCells& idCells, bool isUnread) {
    LoadedRow<Record> row{.line = line.number, .fields = &columns};
    if (const std::size_t held = cellsHeld(line); held > columns.size() && !isUnread) {
        const std::size_t beyond = firstCellBeyond(line, columns.size());
        const std::string why = cellsBeyondLayout(held, columns.size());
        row.holdBack(beyond, line.cells[beyond], why);
        row.layoutColumns = columns.size();
        row.addReason(why);
    }
    for (std::size_t place = 0; place < columns.size(); ++place) {
        const std::uint64_t bit = std::uint64_t{1} << place;
        if (place >= line.cells.size()) {
            row.withheld |= bit;
            continue;
        }
        const auto id = std::ranges::find(ids, place + 1, &IdColumn::position);
        if (id != ids.end() && (isUnread || idCells.holdsNoId(id - ids.begin()))) {
            row.withheld |= bit;
            if (columns[place].type == FieldType::Text && !idIn(line.cells[place], id->places)) {
                columns[place].set(row.record, bareCell(line.cells[place]));
            }
            if (!isUnread) {
                row.addReason(notAnId);
            }
            continue;
        }
        if (const std::string_view refusal =
                readCell(line.cells[place], columns[place], row.record, ground);
            !refusal.empty()) {
            const std::string reason =
                ground.worded
                    ? ground.worded(columns[place], line.cells[place], refusal, ground.ground)
                    : std::string(refusal);
            row.withheld |= bit;
            if (id == ids.end()) {
                row.holdBack(place, line.cells[place], reason);
            }
            row.addReason(reason);
        }
    }
    return row;
}

/// Holds the row back where a date of it lies after the ground's today, which the record can't
/// hold, naming the date's cell.
template <class Record>
void holdBackALateDate(LoadedRow<Record>& row, const DelimitedLine& line,
                       const Fields<Record>& columns, const RowGround<Record>& ground) {
    if (!ground.lateDate || ground.today.empty()) {
        return;
    }
    const std::optional<LateDate> late = ground.lateDate(row.record, ground.today);
    if (!late) {
        return;
    }
    std::size_t place = 0;
    while (place + 1 < columns.size() && !(columns[place].type == FieldType::Date &&
                                           columns[place].get(row.record) == Value(late->date))) {
        ++place;
    }
    const std::string why = lateDateReason(*late, ground.today);
    row.holdBack(place, line.cell(place + 1), why);
    row.addReason(why);
}

/// The first cell of a file's date column that reads only day first, as 20/10/2025 does.
struct DayFirstCell {
    std::size_t line = 0;
    std::size_t position = 0; ///< of its column, from 1
    std::string cell;
    Date monthFirst; ///< what it reads as
};

/// Looks for such a cell among the line's cells of `columns`, where none was found yet.
template <class Record>
void findADayFirstCell(std::optional<DayFirstCell>& found, const DelimitedLine& line,
                       const Fields<Record>& columns) {
    for (std::size_t place = 0; !found && place < std::min(columns.size(), line.cells.size());
         ++place) {
        if (columns[place].kind.holds == Holds::Date) {
            if (const std::optional<Date> date = dayFirstDate(line.cells[place])) {
                found = {line.number, place + 1, std::string(bareCell(line.cells[place])), *date};
            }
        }
    }
}

/// The problem of a file whose date column was saved day first, told by its first such cell.
std::string datesDayFirst(const DayFirstCell& cell);

/// Reads a district file whose columns stand in their places, read against `ground`, and hands
/// `visit` each row that is read. A line of headings is passed over. Each ID cell is judged on its
/// own: a row whose ID cells hold no ID is kept apart in `rows`, with its reason; a file without a
/// row that holds one is refused, naming the item that reads it where its titles tell, or where it
/// is of the other form. So is a file whose rows that `visit` adds to `rows` are each held back,
/// and one with a date that reads only day first, whose every date may stand the wrong way round.
/// A row with a date after the ground's today is held back.
template <class Record>
void readDistrictFile(const Path& file, Separator separator, const std::vector<IdColumn>& ids,
                      const Fields<Record>& columns, const RowGround<Record>& ground,
                      LoadedRows<Record>& rows,
                      const std::function<void(LoadedRow<Record>&)>& visit,
                      const FileItems& items = {}) {
    IdCells idCells(file, separator, ids, IdCells::Rule::EachCell);
    std::string whatItIs;
    std::optional<DayFirstCell> dayFirst;
    const auto read = [&](const DelimitedLine& line) {
        switch (idCells.kindOf(line)) {
        case IdCells::Kind::Heading:
            if (line.number == 1) {
                whatItIs = fileTitledBy(line, items.taskResults);
            }
            return;
        case IdCells::Kind::Read: {
            findADayFirstCell(dayFirst, line, columns);
            LoadedRow<Record> row = rowOf(line, columns, ground, ids, idCells, false);
            holdBackALateDate(row, line, columns, ground);
            visit(row);
            return;
        }
        case IdCells::Kind::Unread:
            findADayFirstCell(dayFirst, line, columns);
            rows.addUnread(rowOf(line, columns, ground, ids, idCells, true), notAnId);
            return;
        }
    };
    readDelimited(file, separator, read, OtherForm::Refused, items.otherForm);
    idCells.requireAnId(whatItIs);
    if (dayFirst) {
        throw fileFailure(file, datesDayFirst(*dayFirst));
    }
    rows.requireARowThatReads(file, separator);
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

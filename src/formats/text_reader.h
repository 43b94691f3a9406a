// Reading delimited and fixed-width text, a row at a time. An empty line is no row. A file that is
// unreadable, not text, malformed or of the other form is a Failure that names it, and it may come
// after some rows have been visited. Positions count from 1, as in the layouts of the files.
#pragma once

#include "core/failure.h"
#include "core/path.h"
#include "core/readers.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zarn {

enum class Separator {
    Comma, ///< a quoted value may hold commas, doubled quotes and line ends
    Tab,   ///< a value wholly in quotes loses them, and a row never spans lines
};

/// What becomes of a file saved in the other form, as a spreadsheet's "Save As" easily writes it.
/// Its lines tell it: each that holds a separator holds more of the other one than of the expected.
/// A real file of several columns has its own separator on every row, and more of it than a text
/// within it holds of the other, as a name "Smith, Jr." does.
enum class OtherForm {
    Refused, ///< a Failure that names both forms
    Read,    ///< in its own form
};

/// One row of a delimited file. Its texts keep their blanks and last only during the visit.
struct DelimitedLine {
    /// Empty for a position that the row lacks, and for position 0.
    std::string_view cell(std::size_t position) const {
        return position - 1 < cells.size() ? cells[position - 1] : std::string_view();
    }

    std::size_t number = 0; ///< of the file's line on which the row begins
    std::span<const std::string_view> cells;
};

/// `otherFormReader` names the menu item that reads the file in the other form, where one does; a
/// refusal names it too.
void readDelimited(const Path& file, Separator separator,
                   const std::function<void(const DelimitedLine&)>& visit,
                   OtherForm otherForm = OtherForm::Refused, std::string_view otherFormReader = {});

/// The number of cells on the file's first row, were it cut at `separator`; 0 for an empty file.
std::size_t cellsOfFirstRow(const Path& file, Separator separator);

/// A column of student IDs in a delimited file whose columns stand in their places.
struct IdColumn {
    std::size_t position;
    std::string_view name;             ///< as a refusal names it, such as "State ID"
    std::size_t places = widestNumber; ///< of the field that the IDs fill: a wider one is none
};

/// Tells the lines of such a file by their ID cells, and refuses a file that holds no ID. A cell
/// holds an ID when it holds digits alone, blanks and the quotes around them aside, no more of
/// them than its field has places. Anything else,
/// such as a whole line that has other separators, or a name where the ID belongs, holds no ID.
/// A row whose ID cells hold none is unread: it finds no student and is shown with `notAnId` as
/// its reason.
class IdCells {
public:
    enum class Kind {
        Heading, ///< no cell begins with a digit: no row
        Read,
        Unread,
    };

    /// How a row of more than one ID cell is judged.
    enum class Rule {
        EveryCell, ///< it is read where each of its ID cells is empty or holds an ID
        EachCell,  ///< each cell on its own: it is read where one holds an ID other than 0, and
                   ///< `holdsNoId` tells which of the others hold none
    };

    IdCells(const Path& file, Separator separator, std::vector<IdColumn> columns,
            Rule rule = Rule::EveryCell);

    Kind kindOf(const DelimitedLine& line);

    /// Of the line last judged: whether the cell of the `column`th of the ID columns, counted from
    /// 0, holds something that is no ID.
    bool holdsNoId(std::size_t column) const { return refused_[column]; }

    /// A Failure that says what the lines hold where their IDs belong, unless a row held an ID
    /// other than 0, and by the rule `EachCell` also where every row holds something other than an
    /// ID in one of the ID columns. `whatItIs`, where the caller knows, says which file it is and
    /// which item reads it.
    void requireAnId(std::string_view whatItIs = {}) const;

private:
    struct Unread {
        std::size_t line;
        IdColumn column;
        std::string value; ///< what its cell holds
        /// Those that stand between columns in one of the line's cells, where a cell holds some.
        std::optional<std::string_view> otherSeparators;
    };

    Unread unreadAt(const DelimitedLine& line, const IdColumn& column) const;

    Failure noIdIn(const IdColumn& column, const std::optional<Unread>& unread,
                   std::string_view whatItIs) const;

    Path file_;
    Separator separator_;
    std::vector<IdColumn> columns_;
    Rule rule_;
    // Each of these holds one entry for each of `columns_`.
    std::vector<bool> refused_;    ///< of the line last judged
    std::vector<bool> acceptedIn_; ///< a row's cell held an ID, or nothing
    std::vector<std::optional<Unread>> firstRefusedIn_;
    bool heldAnId_ = false;
    std::optional<Unread> firstUnread_;
    /// Of the first line that the separator did not cut, which may begin with a letter.
    std::optional<std::string_view> uncutSeparators_;
};

/// One record of a fixed-width file. Its texts keep their blanks and last only during the visit.
class FixedLine {
public:
    FixedLine(std::size_t lineNumber, std::string_view text);

    /// `start` and `width` count characters. What lies beyond the line's end is left out.
    std::string_view field(std::size_t start, std::size_t width) const;

    std::string_view text() const { return text_; }

    std::size_t number;

private:
    std::string_view text_;
    bool ascii_;
};

void readFixedWidth(const Path& file, const std::function<void(const FixedLine&)>& visit);

} // namespace zarn

// Where a file of results keeps what an import needs of it.
#pragma once

#include "core/path.h"
#include "formats/text_reader.h"
#include "import/import_row.h"

#include <functional>
#include <span>

namespace zarn {

enum class FileForm {
    Tabs,
    /// Commas, under a first line that is no row. Publishers move their columns from year to year,
    /// so each is sought by its title; the positions serve when that line has none of the titles.
    Csv,
    /// Commas, perhaps under a line of titles, which holds the title of a needed column. Any other
    /// first line is a row, and the positions serve.
    CommasPerhapsTitled,
    /// Records of the publisher's export: lines that hold a student ID, of digits and blanks, where
    /// the export has it, and that are no lines of a delimited file. Other lines are passed over,
    /// and a file without a record is another file, and is refused.
    FixedWidth,
};

struct FileColumn {
    RowMember member;
    std::size_t position;        ///< from 1; at fixed width, of the first character
    std::string_view title;      ///< case, blanks and underscores do not count
    std::string_view olderTitle; ///< sought when the file lacks `title`
    std::size_t width = 0;       ///< at fixed width only

    /// Fills its member only in a row where the columns before it left that member empty.
    bool standsIn = false;
    /// Not read from a file that has a column of this title.
    std::string_view unlessTitled;

    /// The student's field that the cells fill, by whose kind and width they are read, where it is
    /// not the one that the member fills (`fieldFilledBy`).
    const Column* fills = nullptr;
    bool zeroIsNone = false; ///< the file writes 0 where it has no score
    /// Beside the row's result: a cell that can't be read leaves the row read, and the review says
    /// why.
    bool isAside = false;
    /// Read only to tell whether the line's cells stand in their places, as a district's date
    /// column is: a cell there that its reader refuses shows that a column before it was lost or
    /// gained, and that the scores after it stand out of their places.
    bool guardsPlaces = false;
    /// A date that is stored with the result, as that of a task's qualifying result: one after
    /// today is refused as its cell.
    bool isStoredDate = false;
};

/// What a file with titles can't do without: a column of each group.
using NeededColumns = std::vector<std::vector<RowMember>>;

/// A publisher's file needs an ID of either kind, the grade and the scores.
const NeededColumns& publishersNeeds();

/// The title of a column that only another kind of file has. A file with titles that holds it is
/// refused.
struct OthersTitle {
    std::string_view title;
    std::string_view file; ///< what the file is then, and which item reads it
};

struct Layout {
    FileForm form;
    std::vector<FileColumn> columns;
    NeededColumns needs = publishersNeeds();
    std::vector<OthersTitle> othersTitles;
    /// A row without a State ID is read by its PowerSchool ID, as where a district gives the
    /// publisher the State ID as the student ID: a file without a column of the State ID holds it
    /// in the column of the other.
    bool psidStandsInForStateId = false;
    /// The columns, where they stand in their places, fix every cell of the line: a line that holds
    /// a further cell that is not empty has gained a column, or a comma within a text that is not
    /// in quotes, and the cells after it stand out of their places. Such a row is listed with its
    /// reason, and a file of which every row is so is refused. Where titles place the columns, a
    /// further cell is another column of the file.
    bool holdsWholeLine = false;
};

/// A district's own file: ID, first name, last name, grade, school, a date, and `scores`, which
/// hold the whole line. The one ID serves as either key. The date is not used, but a cell there
/// that holds no date shows that the line has lost a column before it, or gained one.
Layout districtLayout(FileForm form, const std::vector<RowMember>& scores);

FileColumn fixedAt(std::size_t start, std::size_t width, RowMember member);

/// The publisher's fixed-width export, which carries CogAT and Iowa results alike, with the
/// `scores` of one of them. Its one ID serves as either key.
Layout rvrsidesi(const std::vector<FileColumn>& scores);

/// Whether the titles, as a file's first line holds them, name every column that the layout needs:
/// whether the line is that of a file which the layout reads by its titles.
bool holdsNeededTitles(const Layout& layout, std::span<const std::string_view> titles);

/// Visits the file's rows in order, each cell read by the field that it fills, an achievement score
/// on the scale of `test`, and a date that is stored no later than `today`. A file that has some of
/// the titles, but lacks a needed column, is a Failure, and so is one of which every row holds more
/// cells than a layout that holds the whole line, and one whose date column holds a date that reads
/// only day first, such as 20/10/2025: each date of that column is suspect. A delimited file's
/// cells are read without the blanks and quotes around them, which some programs pad them with. A
/// file saved with the other separator is read in its own form where the columns are sought by
/// their titles, and refused elsewhere.
///
/// Returns what the column of the `key` held in a delimited file that has one: the import refuses a
/// file of which no row has a key with what that column held instead. A line of which no cell
/// begins with a digit is a heading, and no row.
std::optional<IdCells> readRows(const Path& file, const Layout& layout, Key key,
                                std::string_view test, Date today,
                                const std::function<void(ImportRow&)>& visit);

} // namespace zarn

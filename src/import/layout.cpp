#include "import/layout.h"

#include "core/code_page.h"
#include "core/readers.h"
#include "formats/input_file.h"
#include "formats/text_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zarn {
namespace {

using Columns = std::vector<FileColumn>;

std::string bareTitle(std::string_view title) {
    std::string bare = upper(title);
    std::erase_if(bare, [](char character) { return character == ' ' || character == '_'; });
    return bare;
}

// 0, at which every row is empty, if the title is not there.
std::size_t positionOf(std::string_view title, const Row& bareTitles) {
    const auto found = std::ranges::find(bareTitles, bareTitle(title));
    return title.empty() || found == bareTitles.end() ? 0 : found - bareTitles.begin() + 1;
}

// The titles of the columns that fill `members`, if the file has none of those columns.
Row missingTitles(const Columns& columns, const std::vector<RowMember>& members) {
    Row titles;
    for (const FileColumn& column : columns) {
        if (std::ranges::find(members, column.member) == members.end()) {
            continue;
        }
        if (column.position != 0) {
            return {};
        }
        titles.push_back('"' + std::string(column.title) + '"');
    }
    return titles;
}

void requireNeededColumns(const Path& file, const Columns& columns, const NeededColumns& needs) {
    Row missing;
    for (const auto& anyOf : needs) {
        if (const Row titles = missingTitles(columns, anyOf); !titles.empty()) {
            missing.push_back(join(titles, " or "));
        }
    }
    if (!missing.empty()) {
        throw fileFailure(file, "has no column " + join(missing, " and no column ") + ".");
    }
}

// Whether the line holds the title of a column that the layout can't do without: the ID's, or a
// score's. A district's own headings, such as "School" or "Grade", hold none.
bool holdsNeededTitle(const Layout& layout, const Row& titles) {
    return std::ranges::any_of(layout.columns, [&](const FileColumn& column) {
        const bool isNeeded = std::ranges::any_of(layout.needs, [&](const auto& anyOf) {
            return std::ranges::find(anyOf, column.member) != anyOf.end();
        });
        return isNeeded && (positionOf(column.title, titles) != 0 ||
                            positionOf(column.olderTitle, titles) != 0);
    });
}

void refuseOthersTitles(const Path& file, const Layout& layout, const Row& titles) {
    for (const OthersTitle& other : layout.othersTitles) {
        if (positionOf(other.title, titles) != 0) {
            throw fileFailure(file, "has a column \"" + std::string(other.title) + "\": it is " +
                                        std::string(other.file) + ".");
        }
    }
}

// None, if the line holds none of the titles.
std::optional<Columns> placedByTitles(const Path& file, const Layout& layout,
                                      const DelimitedLine& firstLine) {
    Row titles;
    std::ranges::transform(firstLine.cells, std::back_inserter(titles), bareTitle);
    refuseOthersTitles(file, layout, titles);
    if (layout.form == FileForm::CommasPerhapsTitled && !holdsNeededTitle(layout, titles)) {
        return std::nullopt;
    }

    Columns placed = layout.columns;
    for (FileColumn& column : placed) {
        const std::size_t position = positionOf(column.title, titles);
        column.position = position != 0 ? position : positionOf(column.olderTitle, titles);
    }
    if (std::ranges::all_of(placed, [](const FileColumn& each) { return each.position == 0; })) {
        return std::nullopt;
    }
    for (FileColumn& column : placed) {
        if (positionOf(column.unlessTitled, titles) != 0) {
            column.position = 0;
        }
    }
    requireNeededColumns(file, placed, layout.needs);
    return placed;
}

// A cell that its reader refused has not left its member empty.
bool isEmpty(const ImportRow& row, RowMember member) {
    return textOf(row, member).empty();
}

// Where titles place the columns, a file saved with the other separator is read in its own form.
// Where positions do, it is refused: the comma form skips a first line that the tab form reads as
// a row, and the user is better sent to the import of the file's form, or to save it again.
OtherForm otherFormFor(const Layout& layout) {
    const bool byTitles = std::ranges::any_of(
        layout.columns, [](const FileColumn& column) { return !column.title.empty(); });
    return byTitles ? OtherForm::Read : OtherForm::Refused;
}

const FileColumn& idColumn(const Columns& columns) {
    return *std::ranges::find(columns, RowMember(&ImportRow::stateid), &FileColumn::member);
}

// Each record of the publisher's export holds the student ID's field whole, of digits and blanks.
bool holdsId(const FixedLine& line, const FileColumn& id) {
    const std::string_view field = line.field(id.position, id.width);
    return field.size() == id.width && field.find_first_not_of(" 0123456789") == std::string::npos;
}

// A record of the export holds a comma or two at most, within a name. The publisher's CSV export
// pads many of its cells with blanks, so that a line of it may hold blanks or digits where a record
// holds the ID; but it holds a comma between each two of its hundreds of columns, or a tab once a
// spreadsheet has saved it again.
constexpr std::ptrdiff_t mostSeparatorsOfARecord = 20;

// The separator between the line's columns, where it is a line of a delimited file.
std::optional<Separator> columnsBetween(const FixedLine& line) {
    const auto commas = std::ranges::count(line.text(), ',');
    const auto tabs = std::ranges::count(line.text(), '\t');
    if (std::max(commas, tabs) <= mostSeparatorsOfARecord) {
        return std::nullopt;
    }
    return commas > tabs ? Separator::Comma : Separator::Tab;
}

// A file without a record, the publisher's CSV export among them, would give an empty review or
// rows of nonsense.
Failure notTheExport(const Path& file, const FileColumn& id, std::optional<Separator> delimited) {
    const std::string why = delimited ? std::string("its lines hold columns between ") +
                                            (delimited == Separator::Comma ? "commas" : "tabs") +
                                            ". Export the results again, as ASCII Fixed Width."
                                      : "none of its lines holds a student ID at characters " +
                                            std::to_string(id.position) + " to " +
                                            std::to_string(id.position + id.width - 1) + ".";
    return fileFailure(file, "is not the publisher's fixed-width data export: " + why);
}

RowMember idMember(Key key) {
    return key == Key::StateId ? RowMember(&ImportRow::stateid) : RowMember(&ImportRow::psid);
}

// The column of the key's cells, named as a refusal names it; none where the file has none.
std::optional<IdColumn> keyColumn(const Layout& layout, const Columns& columns, Key key) {
    const auto placed = [&](Key each) {
        const auto found = std::ranges::find(columns, idMember(each), &FileColumn::member);
        return found == columns.end() ? 0 : found->position;
    };
    std::size_t position = placed(key);
    if (position == 0 && key == Key::StateId && layout.psidStandsInForStateId) {
        position = placed(Key::PowerSchoolId);
    }
    if (position == 0) {
        return std::nullopt;
    }
    return IdColumn{position, key == Key::StateId ? "State ID" : "PowerSchool ID",
                    static_cast<std::size_t>(idField(key).width)};
}

// A first line that its separator did not cut, as that of a file saved with semicolons, may still
// name the key's column: a refusal then says where the file holds the key.
std::optional<std::size_t> keyAmongUncutTitles(const Layout& layout, const DelimitedLine& line,
                                               Key key) {
    if (line.cells.size() != 1) {
        return std::nullopt;
    }
    for (const char separator : {';', '|'}) {
        if (line.cells.front().find(separator) == std::string_view::npos) {
            continue;
        }
        Row titles;
        for (const std::string& title : split(line.cells.front(), separator)) {
            titles.push_back(bareTitle(bareCell(title)));
        }
        for (const FileColumn& column : layout.columns) {
            if (column.member != idMember(key)) {
                continue;
            }
            const std::size_t position = positionOf(column.title, titles);
            if (position != 0 || positionOf(column.olderTitle, titles) != 0) {
                return position != 0 ? position : positionOf(column.olderTitle, titles);
            }
        }
    }
    return std::nullopt;
}

// The cells that the columns placed by their positions fix: those up to the last of them.
std::size_t cellsOf(const Columns& columns) {
    std::size_t cells = 0;
    for (const FileColumn& column : columns) {
        cells = std::max(cells, column.position);
    }
    return cells;
}

// The rows of a file whose layout fixes every cell of the line, and those of them that hold more.
class WholeLines {
public:
    // Why the line's cells stand out of their places, where it holds a cell that is not empty
    // after those of the layout; empty where it holds none, or where the layout fixes no cells.
    std::string extraCellsOf(const DelimitedLine& line, std::size_t cellsOfLayout) {
        ++rows_;
        if (cellsOfLayout == 0 || line.cells.size() <= cellsOfLayout ||
            std::ranges::all_of(line.cells.subspan(cellsOfLayout),
                                [](std::string_view cell) { return bareCell(cell).empty(); })) {
            return {};
        }
        std::string reason = std::to_string(line.cells.size()) + " cells where the layout has " +
                             std::to_string(cellsOfLayout);
        if (++withExtraCells_ == 1) {
            first_ = reason;
            firstLine_ = line.number;
        }
        return reason;
    }

    // A file of which every row holds more cells than its layout has a column more than the
    // import reads, such as one inserted before the scores.
    void requireOneWhole(const Path& file) const {
        if (rows_ != 0 && withExtraCells_ == rows_) {
            throw fileFailure(file, "holds more cells on every line than its layout: line " +
                                        std::to_string(firstLine_) + " has " + first_ +
                                        ". A column was inserted, or a comma within a text is "
                                        "not in quotes.");
        }
    }

private:
    std::size_t rows_ = 0;
    std::size_t withExtraCells_ = 0;
    std::string first_;
    std::size_t firstLine_ = 0;
};

// The first cell of a date column that reads only day first, such as 20/10/2025. Such a column
// was saved day first, and each of its dates is suspect, 05/10/2025 too, which reads both ways:
// the file is refused.
class DayFirstDates {
public:
    void look(const DelimitedLine& line, const Columns& columns) {
        for (const FileColumn& column : columns) {
            if (found_ || column.position == 0 ||
                !std::holds_alternative<Date ImportRow::*>(column.member)) {
                continue;
            }
            const std::string_view cell = bareCell(line.cell(column.position));
            if (const std::optional<Date> meant = dayFirstDate(cell)) {
                found_ = {line.number, column.position, column.title, std::string(cell), *meant};
            }
        }
    }

    void requireMonthFirst(const Path& file) const {
        if (!found_) {
            return;
        }
        const std::string title =
            found_->title.empty() ? "" : " (" + std::string(found_->title) + ")";
        throw fileFailure(file, "has its dates day first: line " + std::to_string(found_->line) +
                                    " holds \"" + found_->cell + "\" in column " +
                                    std::to_string(found_->position) + title +
                                    savedDayFirst(found_->meant));
    }

private:
    struct Cell {
        std::size_t line;
        std::size_t position;
        std::string_view title;
        std::string cell;
        Date meant;
    };
    std::optional<Cell> found_;
};

} // namespace

bool holdsNeededTitles(const Layout& layout, std::span<const std::string_view> titles) {
    Row bareTitles;
    std::ranges::transform(titles, std::back_inserter(bareTitles), bareTitle);
    return std::ranges::all_of(layout.needs, [&](const std::vector<RowMember>& anyOf) {
        return std::ranges::any_of(layout.columns, [&](const FileColumn& column) {
            return std::ranges::find(anyOf, column.member) != anyOf.end() &&
                   (positionOf(column.title, bareTitles) != 0 ||
                    positionOf(column.olderTitle, bareTitles) != 0);
        });
    });
}

const NeededColumns& publishersNeeds() {
    static const NeededColumns needs{{&ImportRow::psid, &ImportRow::stateid},
                                     {&ImportRow::grade},
                                     {&ImportRow::reading},
                                     {&ImportRow::math}};
    return needs;
}

Layout districtLayout(FileForm form, const std::vector<RowMember>& scores) {
    Layout layout{form,
                  {{&ImportRow::stateid, 1},
                   {&ImportRow::psid, 1},
                   {&ImportRow::fname, 2},
                   {&ImportRow::lname, 3},
                   {&ImportRow::grade, 4},
                   {&ImportRow::school, 5},
                   {.member = &ImportRow::date, .position = 6, .guardsPlaces = true}}};
    std::size_t position = 7;
    for (const RowMember score : scores) {
        layout.columns.push_back({score, position++});
    }
    layout.holdsWholeLine = true;
    return layout;
}

FileColumn fixedAt(std::size_t start, std::size_t width, RowMember member) {
    return {.member = member, .position = start, .width = width};
}

Layout rvrsidesi(const std::vector<FileColumn>& scores) {
    Layout layout{FileForm::FixedWidth,
                  {fixedAt(31, 8, &ImportRow::subject), fixedAt(204, 30, &ImportRow::school),
                   fixedAt(294, 2, &ImportRow::grade), fixedAt(304, 20, &ImportRow::lname),
                   fixedAt(324, 20, &ImportRow::fname), fixedAt(404, 11, &ImportRow::stateid),
                   fixedAt(404, 11, &ImportRow::psid)}};
    layout.columns.insert(layout.columns.end(), scores.begin(), scores.end());
    return layout;
}

std::optional<IdCells> readRows(const Path& file, const Layout& layout, Key key,
                                std::string_view test, Date today,
                                const std::function<void(ImportRow&)>& visit) {
    Columns columns = layout.columns;
    const auto visitRow = [&](const auto& cellOf, std::string extraCells) {
        ImportRow row;
        for (const FileColumn& column : columns) {
            if (!column.standsIn || isEmpty(row, column.member)) {
                fill(row, column.member, cellOf(column),
                     {.title = column.title,
                      .field = column.fills,
                      .test = test,
                      .latest = column.isStoredDate ? today : Date(),
                      .zeroIsNone = column.zeroIsNone,
                      .isAside = column.isAside,
                      .guardsPlaces = column.guardsPlaces});
            }
        }
        row.extraCells = std::move(extraCells);
        visit(row);
    };

    if (layout.form == FileForm::FixedWidth) {
        const FileColumn& id = idColumn(columns);
        bool holdsARecord = false;
        std::optional<Separator> delimited;
        readFixedWidth(file, [&](const FixedLine& line) {
            const std::optional<Separator> separator = columnsBetween(line);
            if (!separator && holdsId(line, id)) {
                holdsARecord = true;
                visitRow(
                    [&](const FileColumn& each) { return line.field(each.position, each.width); },
                    {});
            } else if (!delimited) {
                delimited = separator;
            }
        });
        if (!holdsARecord) {
            throw notTheExport(file, id, delimited);
        }
        return std::nullopt;
    }
    const Separator separator = layout.form == FileForm::Tabs ? Separator::Tab : Separator::Comma;
    std::optional<IdCells> ids;
    const auto readKeyAt = [&](std::optional<std::size_t> position) {
        if (std::optional<IdColumn> column = keyColumn(layout, columns, key)) {
            column->position = position.value_or(column->position);
            ids.emplace(file, separator, std::vector{*column});
        }
    };
    bool atTitles = layout.form == FileForm::Csv || layout.form == FileForm::CommasPerhapsTitled;
    if (!atTitles) {
        readKeyAt(std::nullopt);
    }
    std::size_t cellsOfLayout = layout.holdsWholeLine ? cellsOf(columns) : 0;
    WholeLines lines;
    DayFirstDates dates;
    readDelimited(
        file, separator,
        [&](const DelimitedLine& line) {
            if (std::exchange(atTitles, false)) {
                if (std::optional<Columns> placed = placedByTitles(file, layout, line)) {
                    columns = std::move(*placed);
                    cellsOfLayout = 0;
                    readKeyAt(std::nullopt);
                    return;
                }
                readKeyAt(keyAmongUncutTitles(layout, line, key));
                if (layout.form == FileForm::Csv) {
                    return;
                }
            }
            if (!ids || ids->kindOf(line) != IdCells::Kind::Heading) {
                dates.look(line, columns);
                visitRow([&](const FileColumn& each) { return bareCell(line.cell(each.position)); },
                         lines.extraCellsOf(line, cellsOfLayout));
            }
        },
        otherFormFor(layout));
    dates.requireMonthFirst(file);
    lines.requireOneWhole(file);
    return ids;
}

} // namespace zarn

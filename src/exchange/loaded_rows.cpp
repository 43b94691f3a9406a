/*
 * Measures how far a line runs past its layout and words the refusals of a district file. `rowOf`
 * compares `cellsHeld` with its columns and, where the line holds more, takes the offending place
 * from `firstCellBeyond` and the reason from `cellsBeyondLayout`. That reason reaches
 * `noRowThatReads` only if no row of the file reads.
 */
#include "exchange/loaded_rows.h"

#include "import/aptitude/importers.h"
#include "import/importer.h"

#include <cctype>

namespace zarn {

// Empty cells between filled ones still count: "7", "", "x", "", "" holds 3, and a line of empty
// cells holds 0.
std::size_t cellsHeld(const DelimitedLine& line) {
    std::size_t held = line.cells.size();
    while (held > 0 && bareCell(line.cells[held - 1]).empty()) {
        --held;
    }
    return held;
}

// Gives `line.cells.size()`, no valid index, where nothing beyond the layout is filled, so compare
// `cellsHeld` with the layout first.
std::size_t firstCellBeyond(const DelimitedLine& line, std::size_t layout) {
    std::size_t place = layout;
    while (place < line.cells.size() && bareCell(line.cells[place]).empty()) {
        ++place;
    }
    return place;
}

std::string cellsBeyondLayout(std::size_t held, std::size_t layout) {
    return std::to_string(held) + " cells where the layout has " + std::to_string(layout);
}

std::string noRowThatReads(std::size_t line, std::string_view cell, std::size_t position,
                           std::string_view reason, std::size_t layout, Separator separator) {
    constexpr std::size_t shownCharacters = 30;
    std::string problem = "has no row that can be read: line " + std::to_string(line) +
                          " holds \"" + std::string(left(cell, shownCharacters)) + "\" in column " +
                          std::to_string(position);
    // A nonzero `layout` means that the row was held back for its length, so `reason` goes unused.
    if (layout != 0) {
        problem += ", but the layout has " + std::to_string(layout) +
                   " columns, as where a column was inserted";
        if (separator == Separator::Comma) {
            problem += " or a comma in a value is not in quotes";
        }
        return problem + ".";
    }
    std::string why(reason);
    // A reason that is a sentence of its own, "School 101 is not on the school list (4 4)".
    if (why.find(" is ") != std::string::npos) {
        return problem + ": " + why + (why.ends_with('.') ? "" : ".");
    }
    // Fits the reason into the sentence: "Not a name" ends it as "which is not a name." The cast
    // matters, since `std::tolower` is undefined for a negative `char`.
    if (!why.empty()) {
        why.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(why.front())));
    }
    return problem + ", which is " + why + ".";
}

std::string datesDayFirst(const DayFirstCell& cell) {
    return "has its dates day first: line " + std::to_string(cell.line) + " holds \"" + cell.cell +
           "\" in column " + std::to_string(cell.position) + savedDayFirst(cell.monthFirst);
}

std::string fileTitledBy(const DelimitedLine& titles, std::string_view taskResultsItem) {
    if (!holdsNeededTitles(ptaimport.family.layout, titles.cells)) {
        return {};
    }
    std::string what = "its titles are those of the state's task results";
    if (!taskResultsItem.empty()) {
        what += ", which " + std::string(taskResultsItem) + " reads";
    }
    return what;
}

std::vector<GridColumn> gridColumns(const std::vector<Column>& columns) {
    std::vector<GridColumn> shown;
    for (const Column& column : columns) {
        // A text column 50 wide shows 20, one 2 wide keeps 2.
        const int width = column.type == FieldType::Text ? std::min(column.width, 20) : 12;
        shown.push_back({column.name, width});
    }
    return shown;
}

} // namespace zarn

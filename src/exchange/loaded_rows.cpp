#include "exchange/loaded_rows.h"

#include "import/aptitude/importers.h"
#include "import/importer.h"

namespace zarn {

namespace {

// A value with a blank at either end was padded by whatever wrote the file, as " GT-96 ". One with
// blanks before it alone may mean them, as the strength "  None" does.
bool isPadded(std::string_view cell) {
    return cell.size() > 1 && cell.front() == ' ' && cell.back() == ' ';
}

} // namespace

std::string_view textIn(std::string_view cell, const Column& column) {
    constexpr int widestCode = 4;
    const bool isTrimmed = column.width <= widestCode || isPadded(cell);
    return isTrimmed ? trimmed(cell) : cell;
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
        const int width = column.type == FieldType::Text ? std::min(column.width, 20) : 12;
        shown.push_back({column.name, width});
    }
    return shown;
}

} // namespace zarn

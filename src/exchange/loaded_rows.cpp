#include "exchange/loaded_rows.h"

#include "exchange/assessment_menus.h"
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

Value cellValue(std::string_view cell, const Column& column) {
    constexpr int widestCode = 4;
    if (column.type == FieldType::Number) {
        // However long an ID is, the widest field still tells that it is too long.
        constexpr std::int64_t eighteenNines = 999'999'999'999'999'999;
        return std::min(wholeNumber(cell), eighteenNines);
    }
    const bool isTrimmed = column.width <= widestCode || isPadded(cell);
    return toValue(isTrimmed ? trimmed(cell) : cell, column.type);
}

std::string fileTitledBy(const DelimitedLine& titles) {
    if (holdsNeededTitles(ptaimport.family.layout, titles.cells)) {
        return "its titles are those of the state's task results, which " +
               performanceTaskItem.named() + " reads";
    }
    return {};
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

// The ruled table, of which both lists and fixed pages are made.
#pragma once

#include "core/text.h"
#include "print/report.h"

namespace zarn {

struct TableColumn {
    std::string heading; ///< "\n" gives it a second line
    double width = 1;    ///< its share of the table's width: say, the characters it usually holds
    Align align = Align::Left;
};

/// A heading above several columns. A table's spans follow each other from its first column on;
/// one without a heading only passes over its columns.
struct Span {
    std::string heading;
    std::size_t columns = 1;
};

enum class RowKind {
    Plain,
    Further, ///< one more line of the row above
    Total,   ///< bold, under a strong rule
};

struct TableRow {
    Row cells; ///< cells that are missing at the end are empty
    RowKind kind = RowKind::Plain;
};

inline constexpr double tableRowHeight = 15;

struct PrintedTable {
    std::vector<TableColumn> columns;
    std::vector<Span> spans;
    std::vector<TableRow> rows;
    double rowHeight = tableRowHeight;
};

double heightOfHeadings(const std::vector<TableColumn>& columns, const std::vector<Span>& spans);

/// Draws the table across the top of `room`, and returns the height that it took.
double placeTable(Page& page, const Box& room, const PrintedTable& table);

} // namespace zarn

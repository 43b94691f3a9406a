/*
 * Turns a table into shades, rules and texts on a Page. TablePlacer moves y_ down from the top of
 * the room: headings first, then the rows and the closing rule, and last the lines between spans,
 * which need the final y_. Lists reserve room with heightOfHeadings too, so the headings take the
 * same height when counted and when drawn.
 */
#include "print/table.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr double padding = 3;
constexpr double spanHeight = 14;

// The x of each column's left edge, and of the last one's right edge.
std::vector<double> edgesOf(const std::vector<TableColumn>& columns, const Box& room) {
    std::vector<double> edges{0};
    for (const TableColumn& column : columns) {
        edges.push_back(edges.back() + column.width);
    }
    // Widths are shares, and their sum must be above 0. Shares of 1, 2 and 1 in a room 400 wide
    // from x 36 give a unit of 100 and edges at 36, 136, 336 and 436.
    const double unit = room.width / edges.back();
    for (double& edge : edges) {
        edge = room.x + edge * unit;
    }
    return edges;
}

class TablePlacer {
public:
    TablePlacer(Page& page, const Box& room, const PrintedTable& table)
        : page_(page), room_(room), table_(table), edges_(edgesOf(table.columns, room)),
          y_(room.y) {}

    double place() {
        placeHeadings();
        for (const TableRow& row : table_.rows) {
            placeRow(row);
        }
        addRule(false);
        partSpans();
        return y_ - room_.y;
    }

private:
    void placeHeadings() {
        // Fixed before y_ moves, as the shade and the column headings reach down to it. With spans
        // and a two-line heading it lies 14 + 16 + 9 = 39 lower, of which the column headings get
        // 25.
        const double bottom = y_ + heightOfHeadings(table_.columns, table_.spans);
        page_.shades.push_back({{room_.x, y_, room_.width, bottom - y_}, true});
        std::size_t first = 0;
        for (const Span& span : table_.spans) {
            if (!span.heading.empty()) {
                const Box box = cell(first, span.columns, spanHeight);
                page_.texts.push_back({box, span.heading, TextRole::ColumnHeading, Align::Centre});
                page_.rules.push_back({{box.x, box.bottom(), box.width, 0}});
            }
            first += span.columns;
        }
        y_ += table_.spans.empty() ? 0 : spanHeight;
        for (std::size_t i = 0; i < table_.columns.size(); ++i) {
            const TableColumn& column = table_.columns[i];
            page_.texts.push_back(
                {cell(i, 1, bottom - y_), column.heading, TextRole::ColumnHeading, column.align});
        }
        y_ = bottom;
    }

    void placeRow(const TableRow& row) {
        const bool isTotal = row.kind == RowKind::Total;
        // A further line gets no rule above it, which keeps an entry's lines together.
        if (row.kind != RowKind::Further) {
            addRule(isTotal);
        }
        if (isTotal) {
            page_.shades.push_back({{room_.x, y_, room_.width, table_.rowHeight}});
        }
        // Runs over the columns, not the cells: a short row is filled up with empty texts, which
        // paintPage skips, and cells past the last column are not drawn.
        for (std::size_t i = 0; i < table_.columns.size(); ++i) {
            page_.texts.push_back(
                {cell(i, 1, table_.rowHeight), i < row.cells.size() ? row.cells[i] : std::string(),
                 isTotal ? TextRole::Total : TextRole::Cell, table_.columns[i].align});
        }
        y_ += table_.rowHeight;
    }

    void partSpans() {
        std::size_t next = 0;
        for (const Span& span : table_.spans) {
            next += span.columns;
            // The table's right edge gets no line: spans of 2 and 3 over five columns are parted
            // once, after the second column.
            if (next < table_.columns.size()) {
                page_.rules.push_back({{edges_[next], room_.y, 0, y_ - room_.y}});
            }
        }
    }

    void addRule(bool strong) { page_.rules.push_back({{room_.x, y_, room_.width, 0}, strong}); }

    Box cell(std::size_t first, std::size_t columns, double height) const {
        // at() throws if the spans cover more columns than the table has.
        const double width = edges_.at(first + columns) - edges_[first];
        return {edges_[first] + padding, y_, width - 2 * padding, height};
    }

    Page& page_;
    const Box& room_;
    const PrintedTable& table_;
    std::vector<double> edges_;
    double y_;
};

} // namespace

double heightOfHeadings(const std::vector<TableColumn>& columns, const std::vector<Span>& spans) {
    std::ptrdiff_t furtherLines = 0;
    for (const TableColumn& column : columns) {
        furtherLines = std::max(furtherLines, std::ranges::count(column.heading, '\n'));
    }
    return (spans.empty() ? 0 : spanHeight) + 16 + 9.0 * furtherLines;
}

double placeTable(Page& page, const Box& room, const PrintedTable& table) {
    return TablePlacer(page, room, table).place();
}

} // namespace zarn

// A list's layout is a table of data: the columns that tell of the student, then, where the reader
// needs them, lines that tell why the student is on the list.
#pragma once

#include "print/table.h"
#include "reports/criterion.h"

namespace zarn {

struct ListColumn {
    TableColumn heading;
    std::string (*cell)(const Student&);
};

/// A line that is printed beside each student who meets `when`: one result, or one artistic area.
struct DetailLine {
    Criterion when;
    std::function<Row(const Student&)> cells;
};

using DetailLines = std::vector<DetailLine>;

struct Details {
    std::string title;
    std::vector<TableColumn> headings;
    DetailLines lines;
};

/// Serves all four members of a report-form family.
struct ListLayout {
    std::vector<ListColumn> columns; ///< they follow the student's name, ID, grade and school
    Details details;
};

/// The cell that shows a text or a date as it stands: `shown<&Student::teacher>`.
template <auto member>
std::string shown(const Student& student) {
    return toText(student.*member);
}

/// The students beside whom any of the lines is printed.
Criterion hasAnyOf(const DetailLines& lines);

DetailLines operator+(DetailLines lines, const DetailLines& more);

} // namespace zarn

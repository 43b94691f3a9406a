// The one layout of every list. Pages are counted from cheap facts about the entries, and an entry
// itself is fetched only when its page is drawn: a caller keeps record ids behind a list.
#pragma once

#include "print/composer.h"

namespace zarn {

struct PrintedList {
    Heading heading;
    Orientation orientation = Orientation::Portrait;
    std::vector<TableColumn> columns;
    std::vector<Span> spans;

    std::size_t count = 0;

    /// An entry's lines; most have one. It lives on in the report, so it must own what it reads
    /// (the store apart).
    std::function<std::vector<Row>(std::size_t index)> entry;

    // These two are optional. They are asked about every entry, but only while listReport runs.
    std::function<std::size_t(std::size_t index)> linesOf; ///< without it, each entry has one line
    std::function<std::string(std::size_t index)> groupOf; ///< a new heading starts a new page

    std::string noun = "student"; ///< "Total: 2 students", "No students to list."
    std::vector<Fact> closing;    ///< under the total
};

Report listReport(PrintedList list);

} // namespace zarn

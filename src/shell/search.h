// Finding a student of a range by last name or by PowerSchool ID.
#pragma once

#include "shell/student_browser.h"
#include "ui/grid.h"

#include <deque>

namespace zarn {

struct Search {
    bool byId = false;
    std::string sought; ///< the entry, trimmed; a name in capitals
    bool found = false;
};

/// An entry that begins with a number above 0 is an ID; any other begins a last name. Goes to the
/// match, or else to the student after the entry's place in the order searched, or else to the
/// last.
Search search(const Store& store, StudentBrowser& browser, std::string_view entry);

/// The students of the range in name order, for the user to pick from. The list begins as the
/// current student alone and grows as it is scrolled, so a long range is never counted.
class StudentPickList {
public:
    StudentPickList(const Store& store, StudentBrowser& browser);

    /// The grid refers to this list. After a search by ID it has fewer columns.
    Grid grid(bool afterIdSearch);

    RecordId at(std::size_t row) const { return ids_.at(row); }

private:
    std::size_t grow(Direction direction);

    const Store& store_;
    Range range_;
    std::deque<RecordId> ids_;
};

} // namespace zarn

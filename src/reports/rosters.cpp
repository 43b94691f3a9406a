/*
 * Supplies what rosters share: the condition for the two marked statuses, and a StudentList filled
 * with heading phrases, range, breaks and workbook name.
 */
#include "reports/rosters.h"

namespace zarn {

// Any other status gives no criterion, which leaves the choice of students to the caller. An empty
// wildcard is still compared, and the heading then says "(none)".
std::optional<Criterion> markedStudents(const ReportChoices& choices) {
    if (choices.stchoice == "Flag") {
        return where(&Student::flag, equals(true));
    }
    if (choices.stchoice == "WildCard") {
        return where(&Student::gtflag, equals(choices.wildcard));
    }
    return std::nullopt;
}

StudentList roster(std::string title, const ReportChoices& choices) {
    StudentList list{
        .title = std::move(title),
        .selection = {"Status: " + choices.stchoice.str()},
        .range = choices.range,
        .breaks = choices.breaks,
        .workbook = {"C:\\" + padded(choices.stchoice, 6) + padded(choices.range.schoice, 9)},
    };
    if (choices.stchoice == "WildCard") {
        list.selection.push_back("Code: " +
                                 (choices.wildcard.empty() ? "(none)" : choices.wildcard.str()));
    }
    if (choices.stgchoice != markCategory) {
        list.selection.push_back("Category: " + choices.stgchoice.str());
    }
    return list;
}

} // namespace zarn

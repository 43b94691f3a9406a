// A roster reaches the students in two passes. The first finds them by State ID and gives them the
// file's PowerSchool ID. The second finds the others by PowerSchool ID, as the first has left it,
// and adds a student where it finds nobody. Of two students with one ID the earlier is found. So
// each pass has its own key, and a row whose other ID cell holds no ID is read by its key alone:
// the student keeps the ID that the row does not give.
//
// Both passes are worked out on the IDs alone, so that a known student is written once, by ReIndex.
//
// No row may give two students one PowerSchool ID, or one State ID other than 0: one that another
// student holds, a deleted student too, as the rows before it leave the IDs. Such a row is held
// back, as a row whose cell could not be read is: it only tells that the students whom its IDs find
// are on the roster. So a row whose State ID finds one student while its PowerSchool ID is
// another's changes neither, as where a column was sorted alone. A row that gives a student an ID
// that nobody holds is taken.
#pragma once

#include "exchange/roster_file.h"
#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// Updates and adds the roster's students and runs ReIndex, in one transaction. An empty roster
/// only sets the marks `check1`. `unreached`, where given, receives the file's lines of the rows
/// that reached no student because a cell of theirs could not be read.
void applyRoster(Store& store, const ProgramValues& values, const Roster& roster,
                 std::vector<std::size_t>* unreached = nullptr);

/// Holds back the rows that would give two students one ID, with a reason that names the student
/// who holds it, so that the review shows them. `applyRoster` holds them back whether or not this
/// ran.
void holdBackSharedIds(const StudentTable& students, Roster& roster);

} // namespace zarn

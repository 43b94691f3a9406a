// The candidates for the state's performance task, and the two files and the report that list them.
#pragma once

#include "print/report.h"
#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// The students of grades 2 to 5 whose status is "PTA" and who have not left, by school and grade.
struct TaskRoster {
    struct Candidate {
        RecordId id = 0;
        std::string school; ///< its code and name
    };

    std::vector<Candidate> candidates;

    // How many are in each grade
    int pri2count = 0;
    int pri3count = 0;
    int int4count = 0;
    int int5count = 0;

    int pricount() const { return pri2count + pri3count; } ///< the primary level
    int intcount() const { return int4count + int5count; } ///< the intermediate level
};

TaskRoster selectTaskRoster(const Store& store);

/// The comma-delimited file that the district submits.
void writeTaskRosterFile(const Store& store, const TaskRoster& roster, const Path& file);

/// The same columns with the families' addresses, as a workbook for the district's letters.
void writeMailMergeWorkbook(const Store& store, const TaskRoster& roster, const Path& file);

/// The printed roster: a page for each school, and the counts at the end.
Report pftask(const Store& store, const ProgramValues& values, const TaskRoster& roster);

} // namespace zarn

// Both restores stream their file through one transaction. The students that were there are gone
// only once the whole file has been read; a file that is refused, for any of its cells or any of
// its students, changes nothing.
#pragma once

#include "store/store.h"

namespace zarn {

/// What the review shows of one record of a backup.
struct BackedUpStudent {
    StateId stateid;
    std::string lname;
    std::string fname;
    Grade grade;
    Text<1> gender;
    Date l_update;
    std::string key; ///< in name order
};

/// Every record of the backup in name order. Refuses the files that restoreBackup refuses.
std::vector<BackedUpStudent> listBackup(const Store& store, const Path& file, Date today);

/// Replaces the students by a table file's records, with their deletion marks. Fields are taken by
/// name, and those that the file lacks stay empty. A backup that this program wrote comes back as
/// it was stored; any other table file is read by each field's reader, against the school list,
/// and a cell that can't be read refuses the file, naming its record, its student and its field.
/// So does a record that would break the record's rules (`store/record_rules.h`): an ID that an
/// earlier record holds, the deleted among them, a school that is not on the list, a date after
/// `today`.
void restoreBackup(Store& store, const Path& file, Date today);

/// Replaces the students by the rows of a comma-separated export of all data, each cell read by
/// its field's reader against the school list and each student held to the record's rules, as
/// restoreBackup does. A row that is refused refuses the file, naming its line and its student.
void restoreCsv(Store& store, const Path& file, Date today);

} // namespace zarn

// The students as a table file with its index: the backup, the year-end file and the view copy.
#pragma once

#include "store/store.h"

namespace zarn {

enum class StudentFile {
    Backup,  ///< every record, those marked deleted with their marks
    YearEnd, ///< the students who are not deleted
    View,    ///< those too, but each as last updated today, and indexed by name only
};

/// Writes all fields in name order. After a Failure an earlier file of that name is whole.
void writeStudentFile(const Store& store, StudentFile kind, const Path& file, Date today);

/// The student's key in the tag `names`: last name, first name, grade and school code.
std::string namesKey(const Student& student);

} // namespace zarn

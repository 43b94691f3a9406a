// How a backup's cell is read back into a student: by the field's own reader, as any file's cell
// or any entry is, so that a backup that a spreadsheet or another program rewrote gives each field
// the value that it gives everywhere else, or is refused for the same reason.
//
// A backup carries what a record held, and a record may hold what no file is read as: a score of
// 0, as imports once stored it, a GPA of 0 for none, and a strength as the pick list spells it
// ("E ELA", "  None"). Those come back as they were written.
#pragma once

#include "records/field_reading.h"
#include "records/student_fields.h"

namespace zarn {

/// Reads `cell` into `field` of `student`. An achievement score is read on the scale of the test
/// that the student's result names, so the fields must be read in their stored order, which puts
/// each test's name before its scores. Returns why the cell can't be read, naming the column by
/// `title`, the cell and what the field takes, or, for a date that reads only day first, that the
/// file's dates were saved so; empty where it was read.
std::string readBackupCell(const StudentField& field, std::string_view title, Student& student,
                           std::string_view cell, const ReadingGround& ground);

} // namespace zarn

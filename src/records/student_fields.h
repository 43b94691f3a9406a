#pragma once

#include "core/field.h"
#include "records/student.h"

namespace zarn {

using StudentField = Field<Student>;
using StudentFields = Fields<Student>;

/// All 211 fields in stored order, which the table, the backups and the all-data exports share.
const StudentFields& studentFields();

/// The field that `member`, a member of `student`, is kept in.
const StudentField& fieldOf(const Student& student, const void* member);

/// Some fields, chosen by their members: `const Student s; fieldsOf(s, s.psid, s.arts[0].status)`.
template <FieldMember... Members>
StudentFields fieldsOf(const Student& student, const Members&... members) {
    return {fieldOf(student, &members)...};
}

} // namespace zarn

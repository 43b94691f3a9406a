// What each report screen lists for the user's choices.
#pragma once

#include "reports/student_list.h"

namespace zarn {

/// The academic roster engine. A status and a category that do not go together have no list.
std::optional<StudentList> repprint(const ReportChoices& choices);

StudentList academicReferrals(const ReportChoices& choices);
StudentList didNotQualify(const ReportChoices& choices);

/// The artistic roster engine. "Flag" and "WildCard" have a list only with their own category.
std::optional<StudentList> repprintart(const ReportChoices& choices);

StudentList artisticReferrals(const ReportChoices& choices);

} // namespace zarn

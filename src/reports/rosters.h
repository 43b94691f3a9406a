// What the academic and the artistic rosters have in common.
#pragma once

#include "reports/student_list.h"

namespace zarn {

/// The category of the statuses "Flag" and "WildCard".
inline constexpr std::string_view markCategory = "N/A (Flag or Wildcard)";

/// The students who bear the user's own mark, if the status is one of those two.
std::optional<Criterion> markedStudents(const ReportChoices& choices);

/// A roster with its range, page breaks, workbook, and the status and category in its heading.
StudentList roster(std::string title, const ReportChoices& choices);

} // namespace zarn

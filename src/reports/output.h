#pragma once

#include "reports/student_list.h"
#include "ui/context.h"

namespace zarn {

/// The output step of every report screen: previews the list, then its profiles if `profile` is
/// set, then saves its workbook if `excel` is. A cancelled save dialog skips the workbook only.
void putOut(Context& context, const StudentList& list, bool excel);

} // namespace zarn

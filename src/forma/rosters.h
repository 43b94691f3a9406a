// The rosters of the students behind Form A. They read the statuses and stamps as they are stored.
#pragma once

#include "ui/context.h"

namespace zarn {

/// The academic roster: the students whom Form A counts as newly identified.
void formaroster(Context& context);

/// The artistic roster: the students of any grade found eligible during the Form A year.
void formaartroster(Context& context);

} // namespace zarn

#pragma once

#include "store/store.h"
#include "ui/context.h"

namespace zarn {

struct DateCorrection {
    /// Reaches every result whose name begins with it, in either case, but for the results of a
    /// longer name of the shipped table `fixtestdate` that begins with it: SB reaches no SB5.
    TestName assessment;
    Date wrong;
    Date right;
};

/// Corrects the date wherever a student holds it for the assessment, logs the correction and
/// returns how many results it changed. It refuses to move results out of the window within which
/// they are kept, and a correction that would change nothing: it is neither made nor logged.
std::size_t correctTestDates(Store& store, const DateCorrection& correction, Date today);

/// The screen "Change/Fix Assessment Date". Its assessments are the shipped table `fixtestdate`.
void fixtestdate(Context& context);

} // namespace zarn

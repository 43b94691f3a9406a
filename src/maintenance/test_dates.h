#pragma once

#include "store/store.h"
#include "ui/context.h"

namespace zarn {

struct DateCorrection {
    TestName assessment; ///< reaches every result whose name begins with it, in either case
    Date wrong;
    Date right;
};

/// Corrects the date wherever a student holds it for the assessment, and logs the correction.
/// It refuses to move results out of the window within which they are kept.
void correctTestDates(Store& store, const DateCorrection& correction, Date today);

/// The screen "Change/Fix Assessment Date". Its assessments are the shipped table `fixtestdate`.
void fixtestdate(Context& context);

} // namespace zarn

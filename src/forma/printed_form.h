#pragma once

#include "forma/counters.h"
#include "print/report.h"
#include "records/program_values.h"

namespace zarn {

/// Typed anew for each Form A, and never stored.
struct Reporter {
    Text<50> g5 = "Your Name";
    Text<50> g6 = "Position/Title";
    Text<50> g7 = "Your Email Address";
    Text<50> g8 = "Superintendent Name";
};

/// The printed Form A: a page each for the newly identified, the served and the artistic areas.
Report pbrkdwnbb(const ProgramValues& values, const Reporter& reporter, Period period,
                 Counters counters);

} // namespace zarn

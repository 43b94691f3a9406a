// One page a student, to hand to a parent. A student is read only when that page is wanted; for no
// students there is one page that says so.
#pragma once

#include "print/report.h"
#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// The academic profile: identity, results, status, qualifying data and comments.
Report profile(Store& store, const ProgramValues& values, std::vector<RecordId> students);

/// The artistic profile: referral, screening and eligibility in each of the four areas.
Report profileart(Store& store, const ProgramValues& values, std::vector<RecordId> students);

} // namespace zarn

// The counts under the names by which the form's cells are known. In a name G is the grade, E the
// ethnicity (w, b, o), R the route (96, ab, ac, bc) and X the artistic area (dan, dra, mus, va):
//
//     screened           sE, of which E2 by aptitude and E3 by achievement only
//     referred           rtot rw rb
//     newly identified   etot ew eb; by grade pG pGR pGRw pGRb; summed pt ptR tRw tRb
//     high achievement   pG64E
//     served             pGs pG96ws pG96bs; summed t96ws t96bs
//     artistic           serving aGEsrX, summed atEsrX; referred arfEX, screened ascEX,
//                        eligible aneEX
#pragma once

#include "forma/counts.h"
#include "forma/screened_count.h"

#include <map>

namespace zarn {

inline constexpr std::array<const char*, allRoutes.size()> routeSuffixes{"96", "ab", "ac", "bc"};
inline constexpr std::array<const char*, allArts.size()> artSuffixes{"dan", "dra", "mus", "va"};

using Counters = std::map<std::string, std::int64_t>;

/// `reported` holds the screened totals as the user has left them.
Counters nameCounters(const FormACounts& counts, const Screened& screened, const Tally& reported);

/// The tally of the counters named `before`, an ethnicity letter and `after`. Where the form has
/// no counter for Other, `total` names the one from which it is derived.
Tally readTally(const Counters& counters, const std::string& before, const std::string& after,
                const std::string& total = {});

} // namespace zarn

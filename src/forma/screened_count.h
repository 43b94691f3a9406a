#pragma once

#include "forma/tally.h"
#include "store/store.h"

namespace zarn {

/// The students of any grade, status and school who were tested in this school year.
struct Screened {
    Tally byAptitude;        ///< `w2`, `b2`, `o2`
    Tally byAchievementOnly; ///< `w3`, `b3`, `o3`

    Tally all() const { return byAptitude + byAchievementOnly; }
};

/// Counts the students who hold a result dated `begdate` or later.
Screened countScreened(const Store& store, Date begdate);

} // namespace zarn

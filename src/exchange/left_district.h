// The move to Left District, of the students whom the rosters have stopped naming.
#pragma once

#include "store/store.h"
#include "ui/context.h"

namespace zarn {

/// Takes every student last updated before `cutOff`. One who is gifted and served is marked
/// "Yes-Moved" and stays at the school until End of Year; any other goes to Left District. Nobody
/// is evaluated.
void moveToLeftDistrict(Store& store, Date cutOff);

/// What the move would do, among the students at the district's schools: those already in Left
/// District would stay where they are.
struct MoveCount {
    std::size_t students = 0; ///< at the district's schools
    std::size_t moving = 0;   ///< to Left District
    std::size_t marked = 0;   ///< gifted and served, marked "Yes-Moved"

    bool operator==(const MoveCount&) const = default;
};

MoveCount countMoveToLeftDistrict(const Store& store, Date cutOff);

/// Asks for the cut-off and a one-letter answer, starting from the presets, and moves on Y. Before
/// it asks, it says how many students the cut-off would take and how; after a roster, whose file
/// is `roster` and whose date of data is the preset, it says so of the students the file did not
/// name. Returns what the move did, for the line under the menu; nothing if it did not run.
std::string offerMoveToLeftDistrict(Context& context, Date cutOff, std::string_view answer,
                                    std::string_view roster = {});

} // namespace zarn

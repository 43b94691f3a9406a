// The academic and artistic mass changes. An action is a row of a table, which gives both its text
// in the picker and its effect, so the two can't drift apart.
#pragma once

#include "records/program_values.h"
#include "store/store.h"

namespace zarn {

/// Whom a mass change selects within its range, and what becomes of each of them.
struct MassChange {
    StudentTable::Test selects;
    StudentTable::Change change;
};

/// How many students a mass change selected, and how many of them it changed: a student who
/// already held what it gives is selected but not changed.
struct MassOutcome {
    std::size_t selected = 0;
    std::size_t changed = 0;
};

/// Changes each selected student once, in one transaction.
MassOutcome applyMassChange(Store& store, const Range& range, const MassChange& massChange);

/// An item of an "Action" picker.
struct MassAction {
    std::string text;
    MassChange effect;
};

/// The action list `massacad1`: from one serving code of gifted students to another.
std::vector<MassAction> servingActions(const ProgramValues& values);

/// The action list `massart1`: four moves between statuses, for each artistic area.
std::vector<MassAction> artisticActions();

/// Gives the students who are being served the strength, an item of the strength list.
MassChange strengthChange(std::string_view strength);

struct ReviewTeamChoices {
    Period giftedDates;
    Text<23> reviewteam;
    bool overwrite = false; ///< also where a student has a team already
};

MassChange reviewTeamChange(const ReviewTeamChoices& choices);

/// The students of every school and grade whose area clearArtisticArea() would erase: those whom
/// it holds anything for, but what clearing leaves there.
std::size_t countHoldingArea(const Store& store, Art art);

/// Erases all that is known of the area, for every student of every school and grade.
void clearArtisticArea(Store& store, Art art);

} // namespace zarn

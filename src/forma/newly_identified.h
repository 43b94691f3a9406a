// Form A has two calendars. Its year, `aform`, comes from the district record and decides who is
// newly identified; its period comes from today's date and decides every other count.
#pragma once

#include "records/program_values.h"
#include "reports/criterion.h"
#include "store/store.h"

namespace zarn {

/// 07/01 to 06/30 of the school year that ends in `year`; empty dates if that is no year.
Period schoolYear(Number<4> year);

/// The Form A period, `begdate` to `enddate`: the school year that ends in this calendar year.
inline Period formAPeriod(Date today) {
    return schoolYear(today.year());
}

/// Whom Form A counts as newly identified, and its academic roster lists.
Criterion newlyIdentified(Number<4> formAYear);

/// Whom the artistic roster lists for an area: those found eligible during the Form A year.
AreaCriterion newlyEligible(Number<4> formAYear);

/// Gives the Form A year to the gifted students above grade 1 who have none, and whose services
/// began on or after the period's first day.
void stampFormAYear(Store& store, const ProgramValues& values);

} // namespace zarn

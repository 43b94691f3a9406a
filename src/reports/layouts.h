// The report-form families. Each is one layout; the page-break switches make its four members.
#pragma once

#include "reports/list_layout.h"

namespace zarn {

ListLayout fwild();       ///< the Flag, WildCard and All lists
ListLayout zarnall();     ///< every gifted student, with demographics
ListLayout cqual();       ///< gifted students with the results that qualified them
ListLayout gzarn();       ///< the gifted roster of one assessment or serving category
ListLayout ReassessANY(); ///< students who have met one dimension, with its high results
ListLayout refd();        ///< academic referrals
ListLayout fagzarn();     ///< Form A's newly identified, with the results that qualified them

/// Students who did not qualify, with the results that put them on the list.
ListLayout DNQ(DetailLines results);

// These give a student a line for each area that `isShown` takes.
ListLayout gart(const AreaCriterion& isShown);   ///< the artistic roster
ListLayout refda(const AreaCriterion& isShown);  ///< artistic referrals
ListLayout fagart(const AreaCriterion& isShown); ///< Form A's newly eligible

} // namespace zarn

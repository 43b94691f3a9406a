#pragma once

#include "records/range.h"

namespace zarn {

/// The two switches that pick the member of a report-form family, and with it the list's order.
struct PageBreaks {
    bool schoolpage = true; ///< "Page Break on School"
    bool gradepage = true;  ///< "Page Break on Grade"
};

/// What the user chooses on a report selection screen. A menu keeps one for all its screens, so
/// that the school and the category carry from one to the next.
struct ReportChoices {
    Range range;
    Text<25> stchoice;  ///< the status, the assessment or the artistic field
    Text<55> stgchoice; ///< the category
    Date begdate;
    Date enddate;
    PageBreaks breaks;
    bool excel = false; ///< "Export to Excel File"
    Text<2> wildcard;   ///< the code that the status "WildCard" looks for

    /// An empty beginning date takes in the empty dates, too.
    Period dates() const { return {begdate, enddate}; }

    /// The same without the empty date, for what is printed: an empty place has nothing to show.
    Period days() const { return {begdate.empty() ? Date{1000, 1, 1} : begdate, enddate}; }
};

} // namespace zarn

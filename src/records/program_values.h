#pragma once

#include "records/district.h"

namespace zarn {

/// The values that last from start-up to quit. One operation leaves them for the next: a student
/// who qualifies during a ReIndex gets the services date of the last import.
struct ProgramValues {
    /// The values of a start on the given day, before the district record is read.
    explicit ProgramValues(Date startDay)
        : today(startDay), gtdate_d(startDay), tstname_d(startDay), ddzarn1(startDay.yearsBack(1)),
          ddzarn2(startDay.yearsBack(2)), ddzarn5(startDay.yearsBack(5)) {}

    /// Takes over the settings of the district record.
    void adopt(const District& record) {
        district = record.dis_name;
        disnum = record.dis_num;
        disabbr = record.dis_fax;
        aform = record.aform;
    }

    Date today; ///< read from the calendar as each action starts; nothing else asks the clock

    Text<50> district;     ///< the district's name
    DistrictNumber disnum; ///< its number
    Text<15> disabbr;      ///< its abbreviation on Form A
    Number<4> aform;       ///< the Form A year

    Date gtdate_d;         ///< the date services begin for a student who qualifies now
    Text<3> serve = "N/A"; ///< the answer to "will you serve this year?"
    Date tstname_d;        ///< the date of the data being imported
    bool profile = false;  ///< the report screens' "Print Profiles"

    // One, two and five years before the day of the start; they do not move at midnight.
    Date ddzarn1;
    Date ddzarn2;
    Date ddzarn5;
};

} // namespace zarn

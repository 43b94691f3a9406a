// The roster that the student information system exports, in its two forms.
#pragma once

#include "exchange/loaded_rows.h"
#include "records/student.h"

namespace zarn {

/// One student of a roster. Members without a comment fill the student's field of the same name.
struct RosterRow {
    Text<2> sstatus;  ///< enrolment status; "0" is enrolled
    Text<3> sch_code; ///< the school's number alone
    PowerSchoolId psid;
    StateId stateid;
    Text<30> lname;
    Text<25> fname;
    Text<1> minit; ///< middle initial
    Text<1> gender;
    Text<2> ec;
    Grade grade;
    Date dob;
    Text<20> phone;
    Text<50> address;
    Text<30> city;
    Text<2> state;
    Text<10> zip;
    Text<2> lunch;
    Text<4> nschcode; ///< next year's school number, which is only shown
    Text<10> xln;     ///< the last name's suffix
    Text<35> guardians;
    Text<35> guardians1; ///< the second guardian
    Text<30> teacher;
    Text<80> email;
    Text<3> iep;
    Text<3> lep;
    Date l_update; ///< the date of data, which is not in the file

    static Fields<RosterRow> fields();
};

/// The comma form lacks the status, next school, suffix, second guardian and e-mail address.
struct Roster {
    Separator form;
    LoadedRows<RosterRow> rows; ///< in the file's order, of the form's columns and `l_update`
};

/// Reads and cleans a roster, its school numbers against the school list and the district of
/// `ground`. Rows without any ID are dropped, a line of titles among them, and in the tab form also
/// those who are not enrolled or have no last name. A row whose school is not on the list, or
/// whose birth date is after `today`, is held back. A refusal of the file names `items`: the other
/// form's item where the file is a roster of that form.
Roster loadRoster(const Path& file, Separator form, Date dateOfData, Date today,
                  const ReadingGround& ground, const FileItems& items = {});

} // namespace zarn

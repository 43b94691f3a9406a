// The file staging.db, in which the reading rows of a two-file import wait for their math file,
// also across a restart. Only those imports open it, so its damage stops nothing else.
#pragma once

#include "store/table.h"

namespace zarn {

/// One student's row of a reading file that the user has confirmed. Its texts are kept whole, so
/// that a row which the reading step listed is handed on with its cells as the file wrote them.
struct ReadingRow {
    Number<18> psid;
    Number<18> stateid;
    WholeText lname;
    WholeText fname;
    WholeText grade;
    WholeText pcent; ///< the reading percentile
    WholeText schname;
    WholeText schyear;
    Date test_d; ///< the test date typed when the file was loaded
    /// Why the reading step listed the row, where it did: the Math step lists it again.
    WholeText nfreason;
    WholeText alphaid;   ///< the State ID's cell, where it held no ID
    WholeText alphapsid; ///< the PowerSchool ID's cell, where it held no ID

    static Fields<ReadingRow> fields();
};

class Staging {
    Database database_;

public:
    /// Makes the file if there is none. A damaged one is a Failure that points to "Fix DBF Error".
    explicit Staging(const Path& folder);

    void transaction(const std::function<void()>& work) { database_.transaction(work); }

    Table<ReadingRow> ireadycsv; ///< the i-Ready ELA rows, in file order
    Table<ReadingRow> starcsv;   ///< the STAR reading rows
};

/// Replaces staging.db, be it sound, damaged or gone, by empty tables of the shipped structure.
void recreateStaging(const Path& folder);

} // namespace zarn

// What imports leave behind, beside the students' results.
#pragma once

#include "core/field.h"
#include "records/student.h"

namespace zarn {

/// A row of the import log `testadd`.
struct LoggedImport {
    Text<30> testname;
    Date admindate; ///< the test date
    Date zarndate;  ///< the date services begin
    Date importdate;
    Text<10> howmatched; ///< the key on which rows found their students

    static Fields<LoggedImport> fields();
    bool operator==(const LoggedImport&) const = default;
};

/// A row of the not-found list `notfnd`: a file's row that reached no student. Each import fills
/// the fields that it has. Its texts are kept whole, so that a cell that could not be read is
/// listed as the file wrote it, however wide: 732.5 and 1,732 are not cut into other values.
struct NotFound {
    // Wider than a student's IDs, so that one too long to match is listed as the file gave it.
    Number<18> stateid;
    Number<18> psid;
    WholeText alphaid; ///< the key's cell where it held no ID, or the artistic file's ID
    WholeText name1;   ///< last name
    WholeText name2;   ///< first name
    WholeText school;
    WholeText nfreason; ///< why the row reached nobody
    WholeText g;

    // Scores: total, verbal, nonverbal, quantitative; reading/ELA, math
    WholeText tot;
    WholeText v;
    WholeText nv;
    WholeText q;
    WholeText er;
    WholeText m;

    // Performance task: the qualifying flag, and the result that qualified
    WholeText qualified;
    WholeText qdim;
    WholeText qdimname;
    WholeText qdimt;
    WholeText qdimvr;
    WholeText qdimnvm;
    WholeText qdimq;
    WholeText qdimg;
    WholeText qdimdate; ///< as mm/dd/yyyy, or the cell where it held no date

    // Artistic data
    WholeText artfield; ///< the area
    WholeText referred;
    WholeText screened;
    WholeText eligible;
    WholeText served;
    WholeText artby;
    WholeText artname;
    WholeText artscr1;
    WholeText artscr2;
    WholeText artscr3;

    static Fields<NotFound> fields();
    bool operator==(const NotFound&) const = default;
};

} // namespace zarn

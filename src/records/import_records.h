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
/// the fields that it has.
struct NotFound {
    // Wider than a student's IDs, so that one too long to match is listed as the file gave it.
    Number<18> stateid;
    Number<18> psid;
    Text<20> alphaid; ///< the artistic file's ID, as text
    Text<30> name1;   ///< last name
    Text<27> name2;   ///< first name
    Text<50> school;
    Text<40> nfreason; ///< why the row reached nobody
    Grade g;

    // Scores: total, verbal, nonverbal, quantitative; reading/ELA, math
    Score tot;
    Score v;
    Score nv;
    Score q;
    Score er;
    Score m;

    // Performance task: the qualifying flag, and the result that qualified
    Text<5> qualified;
    Text<5> qdim;
    TestName qdimname;
    Score qdimt;
    Score qdimvr;
    Score qdimnvm;
    Score qdimq;
    Grade qdimg;
    Date qdimdate;

    // Artistic data
    Text<11> artfield; ///< the area
    Text<10> referred;
    Text<10> screened;
    Text<10> eligible;
    Text<21> served;
    Text<13> artby;
    Text<30> artname;
    Text<20> artscr1;
    Text<20> artscr2;
    Text<20> artscr3;

    static Fields<NotFound> fields();
    bool operator==(const NotFound&) const = default;
};

} // namespace zarn

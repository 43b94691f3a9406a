#pragma once

#include "records/student.h"

#include <variant>

namespace zarn {

/// A file's ID, kept wider than a student's so that one too long to match is still shown in full.
using FileId = Number<18>;

/// A code that is told by its very first character, be that a blank.
using Mark = Text<5>;

/// One row of a file of results. Each layout fills the members that its file has.
struct ImportRow {
    FileId stateid;
    FileId psid;
    std::string lname;
    std::string fname;
    std::string school;
    std::string term; ///< MAP's term, i-Ready's school year, or SC READY's administration
    Grade grade;
    Grade elagrade; ///< SC READY: the grade of the ELA test
    Mark subject;   ///< which test or subject the row is of, where a file mixes them
    Mark area;      ///< MAP's newer files: the subject area, such as "Mathematics"
    Mark course;    ///< and the course, such as "Reading", "Algebra 1" or "Language Usage"
    Date date;      ///< the file's own until the row is kept; then the typed test date

    Score total;
    Score verbal;
    Score nonverbal;
    Score quantitative;
    Score other; ///< CogAT's G value
    Score reading;
    Score math;
    std::string gpa; ///< the cell whole, since only a plain number is a GPA

    // Performance task: the qualifying flag and indicator, and the result that qualified
    Mark qualified;
    Number<18> qual;
    Mark qdim; ///< its dimension: "A" or "B"
    std::string qdimname;
    Score qdimt;   ///< total
    Score qdimvr;  ///< verbal, or reading
    Score qdimnvm; ///< nonverbal, or math
    Score qdimq;   ///< quantitative
    Grade qdimg;
    Date qdimdate;

    bool hidden = false;      ///< left out of the review, though still listed as not found
    bool standInId = false;   ///< the ID is only there to be shown, and finds no student
    bool matched = false;     ///< the row has reached a student
    bool gradeIsText = false; ///< the grade's cell held neither a number nor a kindergarten
    std::string_view reason;  ///< why it is listed, where that is not the lack of a match

    std::int64_t id(Key key) const { return key == Key::StateId ? stateid : psid; }
};

/// The member of a row that a file's column fills, or that a column of the review shows.
using RowMember = std::variant<FileId ImportRow::*, std::string ImportRow::*, Grade ImportRow::*,
                               Score ImportRow::*, Mark ImportRow::*, Date ImportRow::*>;

void fill(ImportRow& row, RowMember member, std::string_view cell);
std::string textOf(const ImportRow& row, RowMember member);

} // namespace zarn

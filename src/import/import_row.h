#pragma once

#include "core/readers.h"
#include "core/value.h"
#include "records/student.h"

#include <variant>
#include <vector>

namespace zarn {

/// A file's student ID: the number that its cell reads as in the student's field of that ID, and,
/// where that number is 0, the cell as the file wrote it, by which the row shows it. An ID too wide
/// for its field is none, and its cell is kept.
struct FileId {
    FileId() = default;
    FileId(std::int64_t id) : number(id) {}
    operator std::int64_t() const { return number; }

    Number<18> number;
    /// Without the blanks and quotes around it; kept only where `number` is 0, or stands in.
    std::string cell;
    /// The number was read from the row's other ID, where this cell held none (0, or nothing): a
    /// row that finds nobody by it is listed with this cell, as the file wrote it.
    bool standsIn = false;
};

/// A code that is told by its very first character. A delimited file's cell is read without the
/// blanks around it (" BOTH " is BOTH); a fixed-width field keeps them, and a blank first character
/// tells no code.
using Mark = Text<5>;

struct UnreadCell;

/// One row of a file of results. Each layout fills the members that its file has. A member holds
/// only what its reader read; a cell that it could not read leaves the member empty and is kept,
/// as the file wrote it, among the row's unread cells.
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

    std::vector<UnreadCell> unread; ///< in the order in which their readers refused them
    /// Where the line holds more cells than the layout that fixes all its columns, such as "26
    /// cells where the layout has 25": a column was inserted, or a comma within a text is not in
    /// quotes, and the cells after it stand out of their places.
    std::string extraCells;

    bool hidden = false;    ///< left out of the review, though still listed as not found
    bool standInId = false; ///< the ID is only there to be shown, and finds no student
    bool matched = false;   ///< the row has reached a student, and is not listed
    bool stored = false;    ///< and has given it what it holds: a row without a score gives none
    std::string reason;     ///< why it is listed, where that is not the lack of a match

    std::int64_t id(Key key) const { return key == Key::StateId ? stateid : psid; }
    const FileId& idCell(Key key) const { return key == Key::StateId ? stateid : psid; }
};

/// The member of a row that a file's column fills, or that a column of the review shows.
using RowMember =
    std::variant<FileId ImportRow::*, Number<18> ImportRow::*, std::string ImportRow::*,
                 Grade ImportRow::*, Score ImportRow::*, Mark ImportRow::*, Date ImportRow::*>;

/// A cell of the row that its reader refused.
struct UnreadCell {
    RowMember member;
    std::string_view title; ///< of its column, where the layout names one
    std::string text;       ///< as the file wrote it, without the blanks and quotes around it
    std::string_view reason;
    /// A cell beside the row's result, such as the qualifying result of a performance task: the
    /// row is read without it, and only the review says why.
    bool isAside = false;
    /// Of a column that is read only to tell whether the line's cells stand in their places: the
    /// scores after it may have moved.
    bool guardsPlaces = false;
};

/// How a column's cell is read into its member: by the kind and width of the student's field that
/// it fills, as the field list states them.
struct CellReading {
    std::string_view title;
    /// The field, where the column names one; else the one that its member fills
    /// (`fieldFilledBy`).
    const Column* field = nullptr;
    std::string_view test; ///< the import's, on whose scale an achievement score is read
    /// Where set, a date after it is refused: the cell's date is stored as a result's, and a
    /// result's date can't lie after today.
    Date latest;
    bool zeroIsNone = false; ///< the file writes 0 where it has no score
    bool isAside = false;
    bool guardsPlaces = false;
};

/// The student's field that a member of a row fills where its column names none: each ID its own,
/// the grades, dates and scores those of an aptitude or an achievement result, the GPA the
/// student's. A performance task's qualifying result fills dimension A's fields, or, where the row
/// names dimension B, dimension B's. Members of no field (names, codes, flags) give none.
const Column* fieldFilledBy(const ImportRow& row, RowMember member);

/// The field of the key's ID.
const Column& idField(Key key);

/// The dimension by which the state's task results say that the row's student qualified: 'A' or
/// 'B' where the cell begins with it, whatever its case and blanks; 0 where it names neither.
char qualifyingDimension(const ImportRow& row);

/// Reads the cell into the member by the field that it fills: an ID, a grade, a date or a score,
/// the last on the scale of the row's test. A score of dimension B of a task's qualifying result is
/// read on the scale of the test that the row names, which the columns before it have read.
void fill(ImportRow& row, RowMember member, std::string_view cell, const CellReading& reading);

/// Where the row's State ID is 0 or empty, as where a district gives the publisher the State ID as
/// its student ID, reads the PowerSchool ID's cell as the State ID. The State ID's own cell is
/// kept.
void readPsidAsStateId(ImportRow& row);

/// The member's cell, where its reader refused it.
const UnreadCell* unreadCell(const ImportRow& row, RowMember member);

/// What the member holds, or where its reader refused the cell, the cell as the file wrote it.
std::string textOf(const ImportRow& row, RowMember member);

/// Swaps two scores together with what their cells held, as where a file's one score column holds
/// the score of either subject.
void swapScores(ImportRow& row, Score ImportRow::*one, Score ImportRow::*other);

} // namespace zarn

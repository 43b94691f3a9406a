/*
 * Describes three district files as `SpecialFile` values, each with its columns, its review fields
 * and a `take` that writes one row to one student, and works through them with a shared loader and
 * updater. Loading only fills rows in memory; applying looks up each row's student by the kind's
 * key and calls `take`, all in one transaction. The AP course file goes its own way: it is read
 * and applied in a single pass, without a review. Neither route adds students, so a row whose ID
 * finds nobody changes nothing.
 */
#include "exchange/special_files.h"

#include "core/code_page.h"
#include "exchange/export_layouts.h"
#include "records/student_fields.h"
#include "status/reindex.h"

namespace zarn {
namespace {

// The row's `refpmr` holds the file's letter, or its word; an empty cell keeps the old source.
void takeReferral(Student& student, const LoadedRow<Student>& loaded, const ProgramValues& values) {
    const Student& row = loaded.record;
    // Being in the file is enough to be referred: the mark and the date are set even where the row
    // gives neither source nor nominator.
    student.refrd = true;
    student.refrd_d = values.tstname_d;
    if (loaded.gives(row.refnam)) {
        student.refnam = row.refnam;
    }
    if (!loaded.gives(row.refpmr)) {
        return;
    }
    // "t", "T" and "teacher" all become "Teacher". The four words begin with different letters, so
    // at most one matches; another source would need an initial of its own. A letter that matches
    // none leaves the old source.
    const std::string letter = upper(left(trimmed(row.refpmr), 1));
    for (const std::string_view source : {"Teacher", "Administrator", "Parent", "Student"}) {
        if (letter == left(source, 1)) {
            student.refpmr = source;
        }
    }
}

std::int64_t idOf(const Student& row, Key key) {
    return key == Key::StateId ? std::int64_t{row.stateid} : std::int64_t{row.psid};
}

// The AP file's second column, which is not kept. A course code padded with blanks is read without
// them, as the district files' other texts are.
const Column courseColumn{"course", FieldType::Text, 8};

// The seventh place of a course code tells its level.
bool isApCourse(std::string_view course) {
    // A code of six characters gets a blank as its seventh, so "10255A" is no AP course, while
    // "10255XA" and "10255xa" are. "00255XA" is ruled out by its leading zero.
    return !course.starts_with('0') && upper(padded(course, 7)).ends_with('A');
}

// The file gives the source of a referral by its letter, or by its word, which `takeReferral`
// spells out. Anything else is no source: a name there is the nominator's, moved into this column
// by a column deleted before it.
constexpr std::string_view sourceLetters = "T\nA\nP\nS\nTeacher\nAdministrator\nParent\nStudent\n";

StudentField sourceLetter(const Student& s) {
    // A copy, so that the limit to these codes holds for the referral file alone and not for
    // `refpmr` elsewhere.
    StudentField letter = fieldOf(s, &s.refpmr);
    letter.kind = {Holds::Code, sourceLetters, "Not a code of T,A,P,S"};
    return letter;
}

} // namespace

SpecialFile referralFile() {
    const Student s;
    FieldLister show(s);
    show("PowerSchool ID", s.psid);
    show("Last Name", s.lname);
    show("First Name", s.fname);
    show("Grade", s.grade);
    show("T,A,P,S", s.refpmr);
    show("Who Nominated", s.refnam);
    // The order of the cells in the file, with the first name before the last; the review swaps
    // them and leaves out the school. The key has to stay in front, because `loadSpecialFile`
    // reads the ID from column 1 at the width of the first field.
    StudentFields columns = fieldsOf(s, s.psid, s.fname, s.lname, s.grade, s.school);
    columns.push_back(sourceLetter(s));
    columns.push_back(fieldOf(s, &s.refnam));
    return {
        .title = "View Academic Referral Data - Check Data Alignment - Press ESC or Ctrl+W to exit",
        .columns = columns,
        .shown = show.fields,
        .take = takeReferral,
        .asksForDate = true,
    };
}

SpecialFile wildCardFile() {
    const Student s;
    FieldLister show(s);
    show("PS ID", s.psid);
    show("Last Name", s.lname);
    show("First Name", s.fname);
    show("Grade", s.grade);
    show("WildCard", s.gtflag);
    return {
        .title = "Mass Import WildCard - Check Data Alignment - Press ESC or Ctrl+W to exit",
        .columns = fieldsOf(s, s.psid, s.lname, s.fname, s.grade, s.gtflag),
        .shown = show.fields,
        .take =
            [](Student& student, const LoadedRow<Student>& row, const ProgramValues&) {
                // Nothing but `gtflag` is written. The names and the grade serve the review, so a
                // row whose name differs from the record's still changes the student whom its ID
                // finds.
                if (row.gives(row.record.gtflag)) {
                    student.gtflag = row.record.gtflag;
                }
            },
    };
}

SpecialFile brannockFile() {
    const Student s;
    FieldLister show(s);
    show("State ID", s.stateid);
    show("GT Status", s.gtstatus);
    show("Dim A", s.daname);
    show("Dim B", s.dbname);
    show("Dim C", s.dcname);
    // The import follows the export's layout, with `dbe` as one more column at the end. A field
    // added to that layout is therefore expected in this file too, and `take` writes it.
    StudentFields columns = brannockLayout().fields;
    columns.push_back(fieldOf(s, &s.dbe));
    return {
        .title = "Check Data Alignment - Press ESC or Ctrl+W to exit",
        .separator = Separator::Comma,
        .key = Key::StateId,
        .columns = columns,
        // The achievement scores are on the scale of the test that the row names before them.
        .testOf = [](const Student& row) { return row.dbname.str(); },
        .shown = show.fields,
        .take =
            [columns](Student& student, const LoadedRow<Student>& row, const ProgramValues&) {
                // The rows were loaded by these same columns, so a place means the same field in
                // both. A cell that the row does not give leaves the student's value alone.
                for (std::size_t place = 0; place < columns.size(); ++place) {
                    if (row.givesAt(place)) {
                        columns[place].set(student, columns[place].get(row.record));
                    }
                }
            },
        .reviewsInKeyOrder = true,
        .reviewsWhenEmpty = false,
        .endsWithReIndex = true,
    };
}

LoadedRows<Student> loadSpecialFile(const SpecialFile& kind, const Path& file, Date today,
                                    const FileItems& items) {
    LoadedRows rows(kind.columns);
    const IdColumn id{1, kind.key == Key::StateId ? "State ID" : "PowerSchool ID",
                      static_cast<std::size_t>(kind.columns.front().width)};
    readDistrictFile<Student>(
        file, kind.separator, {id}, kind.columns,
        {.testOf = kind.testOf, .today = today, .lateDate = dateBeyondItsBound}, rows,
        [&](const LoadedRow<Student>& row) {
            // A row without an ID could find no student, so it does not reach the review either.
            if (idOf(row.record, kind.key) != 0) {
                rows.add(row);
            }
        },
        items);
    if (kind.reviewsInKeyOrder) {
        return rows.sortedBy([&](const Student& row) { return idOf(row, kind.key); });
    }
    return rows;
}

void applySpecialFile(Store& store, const ProgramValues& values, const SpecialFile& kind,
                      const LoadedRows<Student>& rows) {
    store.transaction([&] {
        // Where two rows have the same ID, both are applied in turn, and the later one wins in the
        // cells that it gives.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LoadedRow<Student> row = rows.loaded(i);
            if (row.isHeldBack) {
                continue;
            }
            if (const auto id = store.gtdata.find(kind.key, idOf(row.record, kind.key))) {
                store.gtdata.change(*id,
                                    [&](Student& student) { kind.take(student, row, values); });
            }
        }
        // Once, after the last row, so that ReIndex sees all the new values, and within the
        // transaction, so that they are kept or undone together.
        if (kind.endsWithReIndex) {
            maint_ri(store, values);
        }
    });
}

ApRowsPassedOver applyApCourses(Store& store, const Path& file) {
    // A student with several AP rows is changed by each, to the same value. One who is not gifted
    // keeps `gtserve`.
    const auto stopServing = [](Student& student) {
        if (student.isGifted()) {
            student.gtserve = "No-APStudent";
        }
    };
    const Student s;
    const StudentField& psid = fieldOf(s, &s.psid);
    IdCells ids(file, Separator::Tab,
                {{1, "PowerSchool ID", static_cast<std::size_t>(psid.width)}});
    const std::size_t layout = 2;
    ApRowsPassedOver passedOver;
    bool readsARow = false;
    std::string firstBeyond; // the cell
    std::size_t firstBeyondAt = 0;
    store.transaction([&] {
        passedOver = {};
        readDelimited(file, Separator::Tab, [&](const DelimitedLine& line) {
            const IdCells::Kind kind = ids.kindOf(line);
            if (kind == IdCells::Kind::Unread) {
                ++passedOver.withoutId;
            }
            if (kind != IdCells::Kind::Read) {
                return;
            }
            // With more cells than the ID and the course, the second cell may not be the course,
            // so the row is counted and not used.
            if (const std::size_t held = cellsHeld(line); held > layout) {
                // The count is tested before it goes up, so only the first such row leaves its
                // line, reason and cell for the message; later ones just add to the count.
                if (passedOver.beyondLayout++ == 0) {
                    passedOver.firstLine = line.number;
                    passedOver.firstReason = cellsBeyondLayout(held, layout);
                    firstBeyondAt = firstCellBeyond(line, layout);
                    firstBeyond = bareCell(line.cells[firstBeyondAt]);
                }
                return;
            }
            // Set before the course is looked at: a row whose course is unreadable or not AP still
            // shows that the file has the right layout.
            readsARow = true;
            const Reading<std::string> course = readValue(courseColumn, line.cell(2));
            if (!course.value || !isApCourse(*course.value)) {
                return;
            }
            const auto cellId = idIn(line.cell(1), static_cast<std::size_t>(psid.width));
            if (const auto id = store.gtdata.find(Key::PowerSchoolId, cellId.value_or(0))) {
                store.gtdata.change(*id, stopServing);
            }
        });
        ids.requireAnId();
        // Known only at the end of the file. It is a refusal only if every row with an ID had too
        // many cells, in which case no student was changed; a single row that fits lets the file
        // pass, and the others are reported through `passedOver`. The index counts from 0 and the
        // message from 1, so index 2 is named as column 3.
        if (!readsARow && passedOver.beyondLayout != 0) {
            throw fileFailure(file, noRowThatReads(passedOver.firstLine, firstBeyond,
                                                   firstBeyondAt + 1, {}, layout, Separator::Tab));
        }
    });
    return passedOver;
}

} // namespace zarn

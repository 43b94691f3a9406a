#include "exchange/special_files.h"

#include "core/code_page.h"
#include "exchange/export_layouts.h"
#include "records/reporting_year.h"
#include "status/reindex.h"

namespace zarn {
namespace {

// The row's `refpmr` holds the file's letter. One that is none of the four keeps the old source.
void takeReferral(Student& student, const LoadedRow<Student>& loaded, const ProgramValues& values) {
    const Student& row = loaded.record;
    student.refrd = true;
    student.refrd_d = values.tstname_d;
    if (loaded.gives(row.refnam)) {
        student.refnam = row.refnam;
    }
    if (!loaded.gives(row.refpmr)) {
        return;
    }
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

// The AP file's second column. A course code padded with blanks is read without them, as the
// district files' other texts are.
const Column courseColumn{"course", FieldType::Text, 8};

// The seventh place of a course code tells its level.
bool isApCourse(std::string_view course) {
    return !course.starts_with('0') && upper(padded(course, 7)).ends_with('A');
}

// The achievement scores are on the scale of the test that the row names before them; the aptitude
// scores are percentiles, and the task's are its points.
ScoreRange brannockScale(const Student& row, const StudentField& column) {
    if (column.is(row, &row.dcv) || column.is(row, &row.dcnv)) {
        return taskScoreRange;
    }
    const bool isAchievement = column.is(row, &row.dber) || column.is(row, &row.dbm);
    return isAchievement && AchievementResult{.name = row.dbname}.isStateTest()
               ? reporting_year::stateTestScale
               : percentileRange;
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
    StudentFields columns =
        fieldsOf(s, s.psid, s.fname, s.lname, s.grade, s.school, s.refpmr, s.refnam);
    return {
        .title = "View Academic Referral Data - Check Data Alignment - Press ESC or Ctrl+W to exit",
        .columns = columns,
        .kinds = {kindsOf(columns, s, {{&s.grade, CellKind::Grade}})},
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
    StudentFields columns = fieldsOf(s, s.psid, s.lname, s.fname, s.grade, s.gtflag);
    return {
        .title = "Mass Import WildCard - Check Data Alignment - Press ESC or Ctrl+W to exit",
        .columns = columns,
        .kinds = {kindsOf(columns, s, {{&s.grade, CellKind::Grade}})},
        .shown = show.fields,
        .take =
            [](Student& student, const LoadedRow<Student>& row, const ProgramValues&) {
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
    StudentFields columns = brannockLayout().fields;
    columns.push_back(fieldOf(s, &s.dbe));
    const CellKind grade = CellKind::Grade;
    const CellKind score = CellKind::Score;
    return {
        .title = "Check Data Alignment - Press ESC or Ctrl+W to exit",
        .separator = Separator::Comma,
        .key = Key::StateId,
        .columns = columns,
        .kinds = {kindsOf(columns, s,
                          {{&s.aform, CellKind::Year},
                           {&s.datot, score},
                           {&s.dav, score},
                           {&s.danv, score},
                           {&s.daq, score},
                           {&s.dag, grade},
                           {&s.dber, score},
                           {&s.dbm, score},
                           {&s.dbg, grade},
                           {&s.dcgpa, CellKind::Gpa},
                           {&s.dcv, score},
                           {&s.dcnv, score},
                           {&s.dcg, grade}}),
                  brannockScale},
        .shown = show.fields,
        .take =
            [columns](Student& student, const LoadedRow<Student>& row, const ProgramValues&) {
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

LoadedRows<Student> loadSpecialFile(const SpecialFile& kind, const Path& file,
                                    const FileItems& items) {
    LoadedRows rows(kind.columns);
    const IdColumn id{1, kind.key == Key::StateId ? "State ID" : "PowerSchool ID"};
    readDistrictFile<Student>(
        file, kind.separator, {id}, kind.columns, kind.kinds, rows,
        [&](const LoadedRow<Student>& row) {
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
        if (kind.endsWithReIndex) {
            maint_ri(store, values);
        }
    });
}

std::size_t applyApCourses(Store& store, const Path& file) {
    const auto stopServing = [](Student& student) {
        if (student.isGifted()) {
            student.gtserve = "No-APStudent";
        }
    };
    IdCells ids(file, Separator::Tab, {{1, "PowerSchool ID"}});
    std::size_t unread = 0;
    store.transaction([&] {
        unread = 0;
        readDelimited(file, Separator::Tab, [&](const DelimitedLine& line) {
            const IdCells::Kind kind = ids.kindOf(line);
            unread += kind == IdCells::Kind::Unread ? 1 : 0;
            if (kind != IdCells::Kind::Read || !isApCourse(textIn(line.cell(2), courseColumn))) {
                return;
            }
            if (const auto id =
                    store.gtdata.find(Key::PowerSchoolId, idIn(line.cell(1)).value_or(0))) {
                store.gtdata.change(*id, stopServing);
            }
        });
        ids.requireAnId();
    });
    return unread;
}

} // namespace zarn

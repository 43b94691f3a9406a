/*
 * Picks the candidates for the performance task and puts them out as a delimited file, a workbook
 * and a printed list. The roster keeps only record ids, school captions and counts; each output
 * fetches the students again by id. Who is listed and in what order is therefore settled at
 * selection, while the values are those stored at the time of output. The two files share one
 * column list and one loop, and the printed list has a layout of its own.
 */
#include "exchange/task_roster.h"

#include "formats/text_writer.h"
#include "formats/workbook_writer.h"
#include "print/list.h"
#include "ui/report_heading.h"

namespace zarn {
namespace {

// Both files list the best result of each kind, and end in the dimension that the student met.
StudentFields fileColumns(const StudentFields& beforeDimension = {}) {
    // This empty student only serves to point out fields. The columns outlive it and are later
    // applied to each fetched student by valuesOf, so they stand for places in a Student and not
    // for the values of this one.
    const Student s;
    const AptitudeResult& a = s.aptitude.front();
    const AchievementResult& b = s.achievement.front();
    StudentFields columns =
        fieldsOf(s, s.stateid, s.sch_code, s.school, s.psid, s.fname, s.lname, s.grade, s.gender,
                 s.ec, s.dob, s.lunch, a.name, a.composite, a.verbal, a.nonverbal, a.quantitative,
                 a.grade, a.date, b.name, b.reading, b.math, b.grade, b.date, s.l_update);
    // Extra columns go in between l_update and duprec, which keeps duprec last in both files. The
    // text file passes none; the workbook passes six, from address to teacher.
    columns.insert(columns.end(), beforeDimension.begin(), beforeDimension.end());
    columns.push_back(fieldOf(s, &s.duprec));
    return columns;
}

// Serves either writer. The callers pass a temporary, which lives until this call returns. An
// empty roster adds no rows but still reaches finish; an exception from a fetch or an add skips
// it.
template <class Writer>
void write(Writer&& writer, const StudentFields& columns, const Store& store,
           const TaskRoster& roster) {
    for (const TaskRoster::Candidate& candidate : roster.candidates) {
        const Student student = store.gtdata.fetch(candidate.id);
        writer.add(valuesOf(columns, student));
    }
    writer.finish();
}

// The 15 cells must keep the number and order of the columns in pftask. A psid of 0 prints as
// blank. The level needs just one comparison because the selection admits only grades 2 to 5:
// grade 3 prints "Primary" and grade 4 "Intermediate".
Row printedLine(const Student& student) {
    const AptitudeResult& a = student.aptitude.front();
    const AchievementResult& b = student.achievement.front();
    return {student.listName(),   student.psid == 0 ? "" : std::to_string(student.psid),
            student.grade.str(),  gradeValue(student.grade) < 4 ? "Primary" : "Intermediate",
            student.duprec.str(), a.name.str(),
            a.composite.str(),    a.verbal.str(),
            a.nonverbal.str(),    a.quantitative.str(),
            a.date.text(),        b.name.str(),
            b.reading.str(),      b.math.str(),
            b.date.text()};
}

// levelCount(12, 2, 5, 7) gives "12 (grade 2: 5, grade 3: 7)". The total is printed as handed in,
// not added up here.
std::string levelCount(int total, int lowerGrade, int inLower, int inUpper) {
    return std::to_string(total) + " (grade " + std::to_string(lowerGrade) + ": " +
           std::to_string(inLower) + ", grade " + std::to_string(lowerGrade + 1) + ": " +
           std::to_string(inUpper) + ")";
}

} // namespace

TaskRoster selectTaskRoster(const Store& store) {
    TaskRoster roster;
    // In grade order, so that grade - 2 is the index: grade 4 gives index 2, which is int4count.
    const std::array counts{&roster.pri2count, &roster.pri3count, &roster.int4count,
                            &roster.int5count};
    const Student s;
    // Names the fields that the test and the school caption below read; a test on a further field
    // needs it added here. The order carries over to the candidates, and so to both files and the
    // report.
    const StudentQuery query{.order = Order::schgrd,
                             .fields = fieldsOf(s, s.gtstatus, s.grade, s.sch_code, s.school)};
    store.gtdata.forEach(query, [&](const Student& student) {
        const int grade = gradeValue(student.grade);
        // A longer status that starts with "PTA" qualifies as well. The grade limits also keep the
        // index into the four counters within 0 to 3.
        if (student.gtstatus.beginsWith("PTA") && grade >= 2 && grade <= 5 &&
            student.sch_code != leftDistrictCode) {
            const School school{student.sch_code, student.school};
            roster.candidates.push_back({student.id, school.pickerText()});
            ++*counts[grade - 2];
        }
    });
    return roster;
}

void writeTaskRosterFile(const Store& store, const TaskRoster& roster, const Path& file) {
    const StudentFields columns = fileColumns();
    write(TextWriter(file, columnsOf(columns), TextForm::Delimited), columns, store, roster);
}

void writeMailMergeWorkbook(const Store& store, const TaskRoster& roster, const Path& file) {
    const Student s;
    const StudentFields columns =
        fileColumns(fieldsOf(s, s.address, s.city, s.state, s.zip, s.guardians, s.teacher));
    write(WorkbookWriter(file, columnsOf(columns)), columns, store, roster);
}

Report pftask(const Store& store, const ProgramValues& values, const TaskRoster& roster) {
    // Holds its own copy of the candidates but only a reference to the store, from which each
    // student is fetched when the entry is asked for.
    const auto entry = [&store, candidates = roster.candidates](std::size_t index) {
        return std::vector<Row>{printedLine(store.gtdata.fetch(candidates[index].id))};
    };
    // The spans cover the columns from the left, 5 + 6 + 4 = 15. A column added or removed has to
    // be matched in its span and in printedLine.
    return listReport({
        .heading = reportHeading(values, "Performance Task Roster",
                                 {"Eligible students in grades 2 through 5, Form A year " +
                                  std::to_string(values.aform)}),
        .orientation = Orientation::Landscape,
        .columns = {{"Name", 28},
                    {"PS ID", 13},
                    {"Gr", 4, Align::Centre},
                    {"Level", 12},
                    {"Met", 5, Align::Centre},
                    {"Test", 11},
                    {"C/T", 5, Align::Centre},
                    {"V", 4, Align::Centre},
                    {"NV", 4, Align::Centre},
                    {"Q", 4, Align::Centre},
                    {"Date", 11},
                    {"Test", 11},
                    {"R/E", 5, Align::Centre},
                    {"M", 5, Align::Centre},
                    {"Date", 11}},
        .spans = {{"", 5}, {"Aptitude (A)", 6}, {"Achievement (B)", 4}},
        .count = roster.candidates.size(),
        .entry = entry,
        .groupOf = [&](std::size_t index) { return roster.candidates[index].school; },
        .closing = {{"Primary",
                     levelCount(roster.pricount(), 2, roster.pri2count, roster.pri3count)},
                    {"Intermediate",
                     levelCount(roster.intcount(), 4, roster.int4count, roster.int5count)}},
    });
}

} // namespace zarn

// The two readers of the performance task's results file: its import, and the correction pass.
#include "import/aptitude/importers.h"
#include "import/aptitude/task_correction.h"
#include "import/batch.h"
#include "import/import_report.h"
#include "records/field_reading.h"
#include "records/student_fields.h"
#include "status/evaluation.h"
#include "status/identification.h"
#include "status/reindex.h"
#include "status/upkeep.h"

#include <unordered_set>

namespace zarn {
namespace {

// Why a row of a student who was found left the task as it was.
constexpr std::string_view notATaskGrade = "Not grade 2-5";
constexpr std::string_view noTaskDate = "No task date";
constexpr std::string_view noTaskScore = "No task score"; ///< though the row qualifies
constexpr std::string_view testNameTooLong = "QAssessment too long";

// The task's fields, of its primary level; the intermediate one holds the same.
const Column* taskField(const Text<3> TaskResult::*score) {
    static const Student s;
    return &fieldOf(s, &(s.ptp.*score));
}

FileColumn taskScore(RowMember member, std::size_t position, std::string_view title,
                     std::string_view olderTitle, const Text<3> TaskResult::*score) {
    return {.member = member,
            .position = position,
            .title = title,
            .olderTitle = olderTitle,
            .fills = taskField(score)};
}

FileColumn taskScoreStandIn(RowMember member, std::string_view title,
                            const Text<3> TaskResult::*score) {
    return {.member = member,
            .position = 0,
            .title = title,
            .standsIn = true,
            .fills = taskField(score)};
}

// The qualifying result is written only where the student qualifies directly; a cell of it that
// can't be read leaves the field of the student as it was. Its scores are those of the dimension
// and the test that the row names, which the columns before them have read; the file writes 0
// where a test has no such score.
FileColumn qualifying(RowMember member, std::size_t position, std::string_view title,
                      std::string_view olderTitle = {}) {
    return {.member = member,
            .position = position,
            .title = title,
            .olderTitle = olderTitle,
            .zeroIsNone = std::holds_alternative<Score ImportRow::*>(member),
            .isAside = true};
}

// The qualifying result's date is stored as its dimension's date, which can't lie after today.
FileColumn storedDate(FileColumn column) {
    column.isStoredDate = true;
    return column;
}

/// `star08`, the results file. The state's own has a line of titles, under which the columns are
/// found; a file without one has them in this order. Our own field names serve as titles too. A
/// line of other headings is no line of titles: the score filter drops it as a row. Without titles
/// the columns fill the line.
const Layout star08{
    .form = FileForm::CommasPerhapsTitled,
    .columns =
        {
            {&ImportRow::psid, 1, "psid"},
            {&ImportRow::lname, 2, "lname"},
            {&ImportRow::fname, 3, "fname"},
            {&ImportRow::school, 4, "school"},
            {&ImportRow::grade, 5, "grade", "pt_g"},
            {.member = &ImportRow::grade, .position = 0, .title = "stargrade", .standsIn = true},
            taskScore(&ImportRow::verbal, 6, "vtotal", "pt_v", &TaskResult::verbal),
            taskScoreStandIn(&ImportRow::verbal, "totalv", &TaskResult::verbal),
            taskScore(&ImportRow::nonverbal, 7, "nvtotal", "pt_nv", &TaskResult::nonverbal),
            taskScoreStandIn(&ImportRow::nonverbal, "totalnv", &TaskResult::nonverbal),
            qualifying(&ImportRow::qualified, 8, "qualify", "qualified"),
            qualifying(&ImportRow::qdim, 9, "qdim"),
            qualifying(&ImportRow::qdimname, 10, "qdimname"),
            qualifying(&ImportRow::qdimt, 11, "qdimt"),
            qualifying(&ImportRow::qdimvr, 12, "qdimvr"),
            qualifying(&ImportRow::qdimnvm, 13, "qdimnvm"),
            qualifying(&ImportRow::qdimq, 14, "qdimq"),
            qualifying(&ImportRow::qdimg, 15, "qdimg"),
            storedDate(qualifying(&ImportRow::qdimdate, 16, "qdimdate")),
            qualifying(&ImportRow::qual, 17, "qual"),
            {&ImportRow::term, 0, "testadmin"},
        },
    .needs = {{&ImportRow::psid}, {&ImportRow::verbal, &ImportRow::nonverbal}},
    .holdsWholeLine = true};

template <class Summary>
void takeIfGiven(Summary& summary, const Score& score) {
    if (numericValue(score) > 0) {
        summary = score;
    }
}

// A grade or a date whose cell could not be read leaves the one stored.
template <class Field, class Member>
void takeIfRead(Field& field, const ImportRow& row, Member ImportRow::*member) {
    if (row.unread.empty() || !unreadCell(row, member)) {
        field = row.*member;
    }
}

void qualifyByAptitude(Student& student, const ImportRow& row) {
    student.daname = row.qdimname;
    takeIfGiven(student.datot, row.qdimt);
    takeIfGiven(student.dav, row.qdimvr);
    takeIfGiven(student.danv, row.qdimnvm);
    takeIfGiven(student.daq, row.qdimq);
    takeIfRead(student.dag, row, &ImportRow::qdimg);
    takeIfRead(student.dad, row, &ImportRow::qdimdate);
    student.gtstatus = "GT-AC";
}

void qualifyByAchievement(Student& student, const ImportRow& row) {
    student.dbname = row.qdimname;
    takeIfGiven(student.dber, row.qdimvr);
    takeIfGiven(student.dbm, row.qdimnvm);
    takeIfRead(student.dbg, row, &ImportRow::qdimg);
    takeIfRead(student.dbd, row, &ImportRow::qdimdate);
    student.gtstatus = "GT-BC";
}

// The file's word is taken: neither the task's scores nor the other dimension is judged.
// The file's word is taken only where the summary can hold its test's name whole, which would
// otherwise be cut into another name.
std::string_view objectionToQualifying(const ImportRow& row) {
    const Student s;
    return fitsJoined(row.qdimname, "", fieldOf(s, &s.daname).width) ? std::string_view()
                                                                     : testNameTooLong;
}

void qualifyDirectly(Student& student, ImportRow& row, const ProgramValues& values) {
    if (const std::string_view objection = objectionToQualifying(row); !objection.empty()) {
        row.reason = objection;
        return;
    }
    student.aform = values.aform;
    student.zarn_date = values.gtdate_d;
    student.gtserve = servingOnIdentification(values);
    if (qualifyingDimension(row) == 'A') {
        qualifyByAptitude(student, row);
    } else {
        qualifyByAchievement(student, row);
    }
}

bool hasTaskScores(const ImportRow& row) {
    return numericValue(row.verbal) >= 1 || numericValue(row.nonverbal) >= 1;
}

void storeTask(Student& student, ImportRow& row, const ProgramValues& values) {
    const int grade = gradeValue(row.grade);
    if (grade < 2 || grade > 5) {
        row.reason = notATaskGrade;
        return;
    }
    if (!hasTaskScores(row)) {
        row.reason = noTaskScore;
        return;
    }
    const bool primary = grade < 4;
    TaskResult& task = primary ? student.ptp : student.pti;
    const TaskResult result{row.verbal, row.nonverbal, row.grade, row.date};
    const bool isNews = result != TaskResult{task.verbal, task.nonverbal, task.grade, row.date};

    // Without a task date the import only lists the rows that differ from what is stored.
    if (row.date.empty()) {
        row.matched = row.matched || !isNews;
        row.reason = row.matched ? std::string_view() : noTaskDate;
        return;
    }
    task = result;
    row.matched = row.stored = true;
    if (isNews && !beginsWithBlanks(row.qualified) && !student.isGifted()) {
        summariseTask(student, primary ? "PTA Pri" : "PTA Int", task);
        qualifyDirectly(student, row, values);
    }
}

// Only the first row of a PowerSchool ID reaches its students; the list tells a later one of a
// student who was found from one that found nobody, whose reason stays empty.
void changeEveryTaskStudent(Batch& batch, const std::function<void(Student&, ImportRow*)>& change) {
    std::unordered_set<std::int64_t> found;
    changeEveryStudent(batch, [&](Student& student, ImportRow* row) {
        if (row) {
            found.insert(row->psid);
        }
        change(student, row);
    });
    std::unordered_set<std::int64_t> seen;
    for (ImportRow& row : batch.rows) {
        const bool isFirst = row.standInId || seen.insert(row.psid).second;
        if (!isFirst && found.contains(row.psid)) {
            row.reason = repeatedId;
        }
    }
}

void storeTasks(Batch& batch) {
    changeEveryTaskStudent(batch, [&](Student& student, ImportRow* row) {
        statchk(student, batch.values);
        if (row) {
            storeTask(student, *row, batch.values);
        }
        statchk(student, batch.values);
    });
}

// The closing evaluation does not depend on the answer; storeTasks includes it.
void evaluateIfDeclined(Batch& batch, bool confirmed) {
    if (!confirmed) {
        evaluateAll(batch.store, batch.values);
    }
}

void correct(Student& student, ImportRow* row) {
    if (row) {
        row->matched = row->stored = true;
        if (objectionToQualifying(*row).empty()) {
            if (qualifyingDimension(*row) == 'A') {
                qualifyByAptitude(student, *row);
            } else if (qualifyingDimension(*row) == 'B') {
                qualifyByAchievement(student, *row);
            }
        }
    }
    for (const std::string_view status : {"GT-AB", "GT-AC", "GT-BC"}) {
        if (student.gtstatus.beginsWith(status)) {
            student.gtmodel = strengthCode(student);
        }
    }
}

// A row without task scores is passed over, as where a student did not take the task; but one that
// the file marks as qualifying takes part, so that the list says why its student was left as he
// was.
bool takesTaskPart(ImportRow& row, const Importer&) {
    row.hidden = row.psid == 0;
    return hasTaskScores(row) || !beginsWithBlanks(row.qualified);
}

bool qualifies(ImportRow& row, const Importer&) {
    return row.qual != 0;
}

void listQualification(NotFound& entry, const ImportRow& row, const ProgramValues&) {
    entry.nfreason = row.reason;
    entry.qualified = row.qualified;
    entry.qdim = row.qdim;
    entry.qdimname = row.qdimname;
    entry.qdimt = textOf(row, &ImportRow::qdimt);
    entry.qdimvr = textOf(row, &ImportRow::qdimvr);
    entry.qdimnvm = textOf(row, &ImportRow::qdimnvm);
    entry.qdimq = textOf(row, &ImportRow::qdimq);
    entry.qdimg = textOf(row, &ImportRow::qdimg);
    entry.qdimdate = textOf(row, &ImportRow::qdimdate);
}

void previewUnmatchedTasks(Context& context, const Batch& batch) {
    notfndstar(context, sourceOf(batch));
}

const Family taskResults{
    .window = reporting_year::performanceWindow,
    .takesEmptyDate = true,
    .layout = star08,
    .keeps = takesTaskPart,
    .columns = keyAndNames({{"Grade", &ImportRow::grade},
                            {"Verbal", &ImportRow::verbal},
                            {"NonVerbal", &ImportRow::nonverbal},
                            {"Qual", &ImportRow::qualified}}),
    .order = RowOrder::ByKey,
    .lines = {.after = {"Blanks are possible/permissible"}},
    .apply = storeTasks,
    .listedIds = ListedIds::KeyOnly,
    .amendListed = listQualification,
    .report = previewUnmatchedTasks,
    .finish = evaluateIfDeclined,
};

const Family taskCorrections{
    .layout = star08,
    .keeps = qualifies,
    .columns = keyAndNames({{"Grade", &ImportRow::grade},
                            {"V", &ImportRow::verbal},
                            {"NV", &ImportRow::nonverbal},
                            {"Qual", &ImportRow::qualified},
                            {"QAssessment", &ImportRow::qdimname, 15}},
                           "PS ID"),
    .order = RowOrder::ByKey,
    .lines = {.before = {"Did QAssessment have Assessments list?"},
              .after = taskResults.lines.after},
    .apply = [](Batch& batch) { changeEveryTaskStudent(batch, correct); },
    .listedIds = ListedIds::KeyOnly,
    .amendListed = listQualification,
    .report = previewUnmatchedTasks,
};

constexpr DateQuestions taskDates{
    "PTA Testing Date (i.e. 03/01/2022):", "09/03/2022", {3, 1}, {9, 3}, "No"};

} // namespace

const Importer ptaimport{.family = taskResults,
                         .key = Key::PowerSchoolId,
                         .title = "Date of Data for Performance Task",
                         .dates = taskDates,
                         .logName = "Performance Task"};

void ptaimportfix(Context& context) {
    const Importer correction{.family = taskCorrections,
                              .key = Key::PowerSchoolId,
                              .dates = taskDates,
                              .logName = "PTA 2025 Fix"};
    correction(context);
}

} // namespace zarn

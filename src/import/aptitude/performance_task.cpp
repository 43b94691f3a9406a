// The two readers of the performance task's results file: its import, and the correction pass.
#include "import/aptitude/importers.h"
#include "import/aptitude/task_correction.h"
#include "import/batch.h"
#include "import/import_report.h"
#include "status/evaluation.h"
#include "status/identification.h"
#include "status/reindex.h"
#include "status/upkeep.h"

namespace zarn {
namespace {

/// `star08`, the results file. The state's own has a line of titles, under which the columns are
/// found; a file without one has them in this order. Our own field names serve as titles too. A
/// line of other headings is no line of titles: the score filter drops it as a row.
const Layout star08{
    FileForm::CommasPerhapsTitled,
    {
        {&ImportRow::psid, 1, "psid"},
        {&ImportRow::lname, 2, "lname"},
        {&ImportRow::fname, 3, "fname"},
        {&ImportRow::school, 4, "school"},
        {&ImportRow::grade, 5, "grade", "pt_g"},
        {.member = &ImportRow::grade, .position = 0, .title = "stargrade", .standsIn = true},
        {&ImportRow::verbal, 6, "vtotal", "pt_v"},
        {.member = &ImportRow::verbal, .position = 0, .title = "totalv", .standsIn = true},
        {&ImportRow::nonverbal, 7, "nvtotal", "pt_nv"},
        {.member = &ImportRow::nonverbal, .position = 0, .title = "totalnv", .standsIn = true},
        {&ImportRow::qualified, 8, "qualify", "qualified"},
        {&ImportRow::qdim, 9, "qdim"},
        {&ImportRow::qdimname, 10, "qdimname"},
        {&ImportRow::qdimt, 11, "qdimt"},
        {&ImportRow::qdimvr, 12, "qdimvr"},
        {&ImportRow::qdimnvm, 13, "qdimnvm"},
        {&ImportRow::qdimq, 14, "qdimq"},
        {&ImportRow::qdimg, 15, "qdimg"},
        {&ImportRow::qdimdate, 16, "qdimdate"},
        {&ImportRow::qual, 17, "qual"},
    },
    {{&ImportRow::psid}, {&ImportRow::verbal, &ImportRow::nonverbal}}};

template <class Summary>
void takeIfGiven(Summary& summary, const Score& score) {
    if (numericValue(score) > 0) {
        summary = score;
    }
}

void qualifyByAptitude(Student& student, const ImportRow& row) {
    student.daname = row.qdimname;
    takeIfGiven(student.datot, row.qdimt);
    takeIfGiven(student.dav, row.qdimvr);
    takeIfGiven(student.danv, row.qdimnvm);
    takeIfGiven(student.daq, row.qdimq);
    student.dag = row.qdimg;
    student.dad = row.qdimdate;
    student.gtstatus = "GT-AC";
}

void qualifyByAchievement(Student& student, const ImportRow& row) {
    student.dbname = row.qdimname;
    takeIfGiven(student.dber, row.qdimvr);
    takeIfGiven(student.dbm, row.qdimnvm);
    student.dbg = row.qdimg;
    student.dbd = row.qdimdate;
    student.gtstatus = "GT-BC";
}

// The file's word is taken: neither the task's scores nor the other dimension is judged.
void qualifyDirectly(Student& student, const ImportRow& row, const ProgramValues& values) {
    student.aform = values.aform;
    student.zarn_date = values.gtdate_d;
    student.gtserve = servingOnIdentification(values);
    if (row.qdim.beginsWith("A")) {
        qualifyByAptitude(student, row);
    } else {
        qualifyByAchievement(student, row);
    }
}

void storeTask(Student& student, ImportRow& row, const ProgramValues& values) {
    const int grade = gradeValue(row.grade);
    if (grade < 2 || grade > 5) {
        return;
    }
    const bool primary = grade < 4;
    TaskResult& task = primary ? student.ptp : student.pti;
    const TaskResult result{row.verbal, row.nonverbal, row.grade, row.date};
    const bool isNews = result != TaskResult{task.verbal, task.nonverbal, task.grade, row.date};

    // Without a task date the import only lists the rows that differ from what is stored.
    if (row.date.empty()) {
        row.matched = row.matched || !isNews;
        return;
    }
    task = result;
    row.matched = true;
    if (isNews && !beginsWithBlanks(row.qualified) && !student.isGifted()) {
        summariseTask(student, primary ? "PTA Pri" : "PTA Int", task);
        qualifyDirectly(student, row, values);
    }
}

void storeTasks(Batch& batch) {
    changeEveryStudent(batch, [&](Student& student, ImportRow* row) {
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
        row->matched = true;
        if (row->qdim.beginsWith("A")) {
            qualifyByAptitude(student, *row);
        } else if (row->qdim.beginsWith("B")) {
            qualifyByAchievement(student, *row);
        }
    }
    for (const std::string_view status : {"GT-AB", "GT-AC", "GT-BC"}) {
        if (student.gtstatus.beginsWith(status)) {
            student.gtmodel = strengthCode(student);
        }
    }
}

bool hasTaskScore(ImportRow& row, const Importer&) {
    row.hidden = row.psid == 0;
    return numericValue(row.verbal) >= 1 || numericValue(row.nonverbal) >= 1;
}

void listQualification(NotFound& entry, const ImportRow& row, const ProgramValues&) {
    entry.nfreason = row.reason;
    entry.qualified = row.qualified;
    entry.qdim = row.qdim;
    entry.qdimname = row.qdimname;
    entry.qdimt = row.qdimt;
    entry.qdimvr = row.qdimvr;
    entry.qdimnvm = row.qdimnvm;
    entry.qdimq = row.qdimq;
    entry.qdimg = row.qdimg;
    entry.qdimdate = row.qdimdate;
}

void previewUnmatchedTasks(Context& context, const Batch& batch) {
    notfndstar(context, sourceOf(batch));
}

const Family taskResults{
    .window = reporting_year::performanceWindow,
    .takesEmptyDate = true,
    .layout = star08,
    .keeps = hasTaskScore,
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
    .keeps = [](ImportRow& row, const Importer&) { return row.qual != 0; },
    .columns = keyAndNames({{"Grade", &ImportRow::grade},
                            {"V", &ImportRow::verbal},
                            {"NV", &ImportRow::nonverbal},
                            {"Qual", &ImportRow::qualified},
                            {"QAssessment", &ImportRow::qdimname, 15}},
                           "PS ID"),
    .order = RowOrder::ByKey,
    .lines = {.before = {"Did QAssessment have Assessments list?"},
              .after = taskResults.lines.after},
    .apply = [](Batch& batch) { changeEveryStudent(batch, correct); },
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

#include "maintenance/end_of_year.h"

#include "maintenance/student_file.h"
#include "records/field_reading.h"
#include "records/student_fields.h"
#include "status/reindex.h"
#include "ui/file_dialogs.h"
#include "ui/frame.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

#include <QLabel>

namespace zarn {
namespace {

constexpr const char* notRun = "End of Year was not run, and nothing was changed.";

struct Settlement {
    std::string_view from;
    std::string_view to;
};

// The serving codes that hold only until the year ends, and what each then becomes.
constexpr std::array<Settlement, 5> settlements{{
    {"Yes-Moved", "No-LeftDist"},
    {"Yes-Rmvd-Adm", "No-Admin"},
    {"Yes-Rmvd-S/P", "No-Stu/Par"},
    {"No-NextYear", "Yes"},
    {"No-APStudent", "Yes"},
}};

void settleServing(Student& student) {
    if (student.gtserve.beginsWith("Yes-Moved")) {
        placeInLeftDistrict(student);
    }
    for (const Settlement& settlement : settlements) {
        if (student.gtserve.beginsWith(settlement.from)) {
            student.gtserve = settlement.to;
        }
    }
}

void promote(Student& student, Date today) {
    const int next = gradeValue(student.grade) + 1;
    if (next == 13) {
        student.markDeleted(today);
    } else if (next < 100) { // cut to the field's width, 100 would read as grade 10
        student.grade = std::to_string(next);
    }
}

// The next school is read as the roster reads it, as the number of a school on the list. One that
// is none, as an older record or a backup may hold, leaves the student where he is: a school code
// made of it would be no school's, and the student would fall out of every list by school.
void moveToNextSchool(Student& student, const ReadingGround& ground) {
    if (beginsWithBlanks(student.nschcode) || ground.district == unsetDistrictNumber) {
        return;
    }
    const Reading<std::string> number =
        readValue(fieldOf(student, &student.nschcode), student.nschcode, ground);
    if (number.value) {
        student.sch_code = schoolCode(ground.district, *number.value);
    }
}

void rollOver(Student& student, const ProgramValues& values, const ReadingGround& ground) {
    settleServing(student);
    if (student.isGifted() && !beginsWithBlanks(student.gtmodel)) {
        student.gtmodel = {}; // ReIndex works the strength out afresh
    }
    promote(student, values.today);
    moveToNextSchool(student, ground);
}

// End of Year is logged under the calendar year in which it runs. That is the year in which the
// school year that it closes ends, as Form A reckons it, however late in the summer it runs.
std::string logName(Date today) {
    return "EOY " + std::to_string(today.year());
}

// The latest End of Year of the school year that ends this calendar year, if one has run.
std::optional<LoggedImport> earlierRun(const Store& store, Date today) {
    std::optional<LoggedImport> latest;
    for (const LoggedImport& row : store.testadd.all()) { // in the order of their dates
        if (row.testname == logName(today)) {
            latest = row;
        }
    }
    return latest;
}

std::string whenItRan(const LoggedImport& run) {
    const std::string year = std::string(trimmed(run.howmatched));
    return "End of Year already ran on " + run.importdate.text() +
           (year.empty() ? "" : ", and closed the Form A year " + year) + ".";
}

// A second run would raise every grade again, add 1 to the Form A year again, delete the new
// grade 12 and remove for good those whom the first run deleted, so it takes an answer of its own.
bool confirmSecondRun(Context& context, const LoggedImport& run) {
    Prompt prompt(context, "End of Year Again");
    Panel& body = prompt.body();
    body.note(whenItRan(run), Tone::Warning);
    body.gap();
    body.note("Running it again moves every student up one more grade and adds 1 to the Form A "
              "year again.");
    body.note("It deletes the new grade 12, and removes for good the students whom the first run "
              "deleted.");
    body.note(
        "If the first run was a mistake, restore its year-end file instead, and set the Form A "
        "year back with 4 5.",
        Tone::Hint);
    body.gap();
    return prompt.askYes("Run End of Year a second time (Y/N)", "N");
}

bool confirmEndOfYear(Context& context, const std::optional<LoggedImport>& earlier) {
    Prompt prompt(context, "End of Year");
    Panel& body = prompt.body();
    body.heading("End of Year (EOY) Procedure and Information");
    if (earlier) {
        body.note(whenItRan(*earlier), Tone::Warning);
        body.gap();
    }
    body.note("*** You should have already completed submitting Form A to the SCDE before doing "
              "this step ***");
    body.gap();
    body.note("All grade 12 students will be deleted");
    body.note("All students will be moved up 1 grade level");
    body.gap();
    body.note("All Acad Gifted, Serving: No-NextYear students will be marked as Serving: Yes");
    body.note("All Acad Gifted, Serving: No-APStudent students will be marked as Serving: Yes");
    body.note("All Acad Gifted, Serving: Yes-Moved students will be");
    body.note("placed in Left District, 00-00-000, and marked as Not Served-Left District")
        ->setIndent(widthOfCharacters(body, 4));
    body.note(
        "All Acad Gifted, Serving: Yes-Rmvd-Adm students will be marked as Serving: No-Admin");
    body.note(
        "All Acad Gifted, Serving: Yes-Rmvd-S/P students will be marked as Serving: No-Stu/Par");
    body.gap();
    body.note("The School and School Code will remained Unchanged for all other students");
    body.note("(To move students into correct schools, do a PowerSchool Demographic Update after "
              "it has been rolled forward)",
              Tone::Hint);
    body.gap();
    body.note("You will be prompted to do an EOY file backup with a suggested file name, if you "
              "continue");
    body.note("There is no stopping the EOY if you choose to continue below. Remember, backups are "
              "great",
              Tone::Strong);
    body.gap();
    return prompt.askYes("Continue (Y/N)", "");
}

} // namespace

void closeSchoolYear(Store& store, ProgramValues& values, const Path& yearEndFile) {
    const Date today = values.today;
    try {
        writeStudentFile(store, StudentFile::YearEnd, yearEndFile, today);
    } catch (const Failure& failure) {
        throw failure.withOutcome(notRun);
    }

    District district = store.district().value();
    district.aform = district.aform + 1;
    store.transaction([&] {
        store.gtdata.rebuildOrders([&] {
            store.gtdata.pack();
            // A student whom this pass identifies still counts for the year that is being closed.
            const std::vector<School> schools = store.school.all();
            const ReadingGround ground{.schools = schools, .district = values.disnum};
            maint_ri(store, values, [&](Student& student) { rollOver(student, values, ground); });
        });
        store.testadd.append({.testname = logName(today),
                              .admindate = today,
                              .zarndate = today,
                              .importdate = today,
                              .howmatched = std::to_string(values.aform)});
        store.saveDistrict(district);
    });
    values.aform = district.aform;
}

void eoy(Context& context) {
    const std::optional<LoggedImport> earlier = earlierRun(context.store, context.values.today);
    if (!confirmEndOfYear(context, earlier) || (earlier && !confirmSecondRun(context, *earlier))) {
        return;
    }
    const std::string name = "YE-" + std::to_string(context.values.aform);
    if (const auto file = chooseFileToSave(context, "Year End File:", name, "dbf")) {
        pleaseWait(context, [&] { closeSchoolYear(context.store, context.values, *file); });
    } else {
        context.frame.say(std::string("No year-end file was chosen. ") + notRun);
    }
}

} // namespace zarn

#include "maintenance/test_dates.h"

#include "core/code_page.h"
#include "core/failure.h"
#include "records/code_tables.h"
#include "records/reporting_year.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

void correctDatesOf(Student& student, const DateCorrection& correction) {
    const std::string chosen = upper(trimmed(correction.assessment));
    const auto correct = [&](std::string_view name, Date& date) {
        if (date == correction.wrong && upper(trimmed(name)).starts_with(chosen)) {
            date = correction.right;
        }
    };
    for (AptitudeResult& result : student.aptitude) {
        correct(result.name, result.date);
    }
    for (AchievementResult& result : student.achievement) {
        correct(result.name, result.date);
    }
    correct("GPA", student.pd_gr_d);
    correct("PTA", student.ptp.date);
    correct("PTA", student.pti.date);
    if (student.isGifted()) {
        correct(student.daname, student.dad);
        correct(student.dbname, student.dbd);
        correct(student.dcname, student.dcd);
    }
}

// The next evaluation would remove the very results whose date was to be put right.
void refuseToLeaveTheWindow(const DateCorrection& correction) {
    const Period window =
        correction.assessment.beginsWith("GPA") || correction.assessment.beginsWith("PTA")
            ? reporting_year::performanceWindow
            : reporting_year::testWindow;
    if (window.contains(correction.wrong) && !window.contains(correction.right)) {
        throw Failure(reporting_year::keptOnlyWithin(window));
    }
}

} // namespace

void correctTestDates(Store& store, const DateCorrection& correction, Date today) {
    if (correction.wrong.empty() || correction.right.empty()) {
        // An empty date to change would date every undated result of the test.
        throw Failure("Both dates are needed: the one to change, and the one to change it to.");
    }
    refuseToLeaveTheWindow(correction);
    store.transaction([&] {
        store.gtdata.changeAll([&](Student& student) { correctDatesOf(student, correction); });
        store.testadd.append({.testname = "Changed " + correction.assessment.str(),
                              .admindate = correction.wrong,
                              .zarndate = correction.right,
                              .importdate = today});
    });
}

void fixtestdate(Context& context) {
    const ProgramValues& values = context.values;
    DateCorrection correction{"CogAT", values.today, values.today};
    const auto change = [&] {
        pleaseWait(context, [&] { correctTestDates(context.store, correction, values.today); });
        okconfirm(context);
    };

    Form form(context, "Change/Fix Assessment Date");
    Panel& body = form.body();
    body.row("Assessment:",
             form.pickList(correction.assessment, shippedItems(shipped::fixtestdate)));
    body.gap();
    body.row(
        "Date to Change (i.e. 12/12/2023):",
        form.entry(correction.wrong, {.objection = refusingEmptyDate(
                                          "The date to change finds the results to put right")}));
    body.note("*** Date to Change must match EXACTLY ***");
    body.gap();
    body.row("Change Date to (i.e. 12/12/2022):",
             form.entry(correction.right,
                        {.objection = refusingEmptyDate("The new date replaces the wrong one")}));
    body.note("*** Date fields can not be BLANK. ***");
    form.button("Change", change);
    form.closeButton("Back");
    form.run();
}

} // namespace zarn

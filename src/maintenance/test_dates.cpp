/*
 * Moves the results of one assessment from a wrong date to the right one, for the students in the
 * store. The request is checked first; then a single transaction changes the students and logs the
 * correction, so that both stand or neither does. The screen at the end collects the assessment
 * and the two dates, runs the correction behind a wait window and reports the count.
 */
#include "maintenance/test_dates.h"

#include "core/code_page.h"
#include "core/failure.h"
#include "records/code_tables.h"
#include "records/reporting_year.h"
#include "store/record_rules.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

#include <algorithm>

namespace zarn {
namespace {

// Which results a chosen test takes: those whose name begins with it, in either case, but for those
// of another test of the list that begins with it. SB takes no SB5, nor WJ-IV a WJ-IV-COG.
class TestNames {
public:
    // Gathers the listed names that would wrongly be caught by the chosen one. Only strictly
    // longer names count, so the chosen name, itself on the list, doesn't shut out its own
    // results. With SB chosen and SB5 listed, `longer_` holds SB5.
    explicit TestNames(const TestName& chosen) : chosen_(upper(trimmed(chosen))) {
        for (const std::string& item : shippedItems(shipped::fixtestdate)) {
            std::string other = upper(trimmed(item));
            if (other.size() > chosen_.size() && other.starts_with(chosen_)) {
                longer_.push_back(std::move(other));
            }
        }
    }

    // The stored name is trimmed and put in capitals like the two members, so that the comparisons
    // ignore case. With SB chosen, "sb verbal" is taken, while "SB5 Verbal" begins with SB but is
    // turned down for SB5.
    bool take(std::string_view name) const {
        const std::string stored = upper(trimmed(name));
        return stored.starts_with(chosen_) &&
               std::ranges::none_of(
                   longer_, [&](const std::string& other) { return stored.starts_with(other); });
    }

private:
    std::string chosen_;
    Row longer_;
};

// Returns how many of the student's results it changed. A dimension's summary copies the result
// that qualified the student; it counts on its own only where no kept result was changed with it.
std::size_t correctDatesOf(Student& student, const DateCorrection& correction,
                           const TestNames& names) {
    std::size_t changed = 0;
    // Both the date and the name must match; a result of the same test with another date is left
    // alone and not counted.
    const auto correct = [&](std::string_view name, Date& date) {
        if (date == correction.wrong && names.take(name)) {
            date = correction.right;
            ++changed;
        }
    };
    for (AptitudeResult& result : student.aptitude) {
        correct(result.name, result.date);
    }
    for (AchievementResult& result : student.achievement) {
        correct(result.name, result.date);
    }
    // These dates are held without a test name of their own, so fixed names stand in for it. The
    // two PTA dates count separately: a student with the wrong date in both adds 2.
    correct("GPA", student.pd_gr_d);
    correct("PTA", student.ptp.date);
    correct("PTA", student.pti.date);
    // Kept before the dimensions are corrected, so that the return value can tell results from
    // their copies.
    const std::size_t results = changed;
    if (student.isGifted()) {
        correct(student.daname, student.dad);
        correct(student.dbname, student.dbd);
        correct(student.dcname, student.dcd);
    }
    // One changed result and one dimension copied from it give 1, not 2. Where no result matched
    // but two dimensions did, the answer is 2.
    return results > 0 ? results : changed;
}

std::string changedText(std::size_t results) {
    return results == 1 ? "1 result was changed."
                        : std::to_string(results) + " results were changed.";
}

// The next evaluation would remove the very results whose date was to be put right.
void refuseToLeaveTheWindow(const DateCorrection& correction) {
    // GPA and PTA dates are held to a different window from those of the other tests, so the
    // window follows from how the assessment's name begins.
    const Period window =
        correction.assessment.beginsWith("GPA") || correction.assessment.beginsWith("PTA")
            ? reporting_year::performanceWindow
            : reporting_year::testWindow;
    // Only a move from inside the window to outside it is refused. A wrong date that already lies
    // outside may be changed to any date that passes the other checks.
    if (window.contains(correction.wrong) && !window.contains(correction.right)) {
        throw Failure(reporting_year::keptOnlyWithin(window));
    }
}

} // namespace

std::size_t correctTestDates(Store& store, const DateCorrection& correction, Date today) {
    if (correction.wrong.empty() || correction.right.empty()) {
        // An empty date to change would date every undated result of the test.
        throw Failure("Both dates are needed: the one to change, and the one to change it to.");
    }
    // Equal dates would otherwise count as changes and be logged, though nothing had moved.
    if (correction.wrong == correction.right) {
        throw Failure("The date to change and the new date are both " + correction.wrong.text() +
                      ".");
    }
    refuseToLeaveTheWindow(correction);
    if (isAfterToday(correction.right, today)) {
        throw Failure("The new date " + correction.right.text() + " is after today, " +
                      today.text() + ", and no result can be dated before it was given.");
    }
    // Built once, before the pass over the students, since it reads the shipped list.
    const TestNames names(correction.assessment);
    std::size_t results = 0;
    store.transaction([&] {
        store.gtdata.changeAll(
            [&](Student& student) { results += correctDatesOf(student, correction, names); });
        // Thrown inside the transaction, after the whole pass, so that a correction that found
        // nothing leaves no log entry.
        if (results == 0) {
            throw Failure("No result of " + std::string(trimmed(correction.assessment)) +
                          " carries the date " + correction.wrong.text() + ".");
        }
        // The log entry keeps both dates: the old one as `admindate`, the new one as `zarndate`.
        store.testadd.append({.testname = "Changed " + correction.assessment.str(),
                              .admindate = correction.wrong,
                              .zarndate = correction.right,
                              .importdate = today});
    });
    return results;
}

void fixtestdate(Context& context) {
    const ProgramValues& values = context.values;
    // Both dates start as today, so pressing Change without editing them is refused as a change to
    // the same date. The form's fields write into this object and `change` reads it at each press,
    // so it must outlive the form.
    DateCorrection correction{"CogAT", values.today, values.today};
    const auto change = [&] {
        const std::size_t results = pleaseWait(
            context, [&] { return correctTestDates(context.store, correction, values.today); });
        // Not reached when the correction throws, so a count is shown only for a change that was
        // made.
        okconfirm(context, changedText(results));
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

#include "import/date_screen.h"

#include "records/reporting_year.h"
#include "ui/form.h"

namespace zarn {
namespace {

Date dateOf(PresetDay preset, Date today) {
    return {today.year() + preset.yearsAhead, preset.month, preset.day};
}

// Why a test date would lose the results that it is stamped on; empty if it would not.
std::string objectionToTestDate(const Importer& importer, Date date) {
    const Family& family = importer.family;
    const int year = importer.dates.testYear;
    if (!family.window.contains(date) && !(date.empty() && family.takesEmptyDate)) {
        return reporting_year::keptOnlyWithin(family.window);
    }
    if (year != 0 && date.year() != year) {
        return "These are the scores of spring " + std::to_string(year) +
               ": the testing date must lie in " + std::to_string(year) + ".";
    }
    return {};
}

class DateScreen : public Form {
public:
    DateScreen(Context& context, const Importer& importer)
        : Form(context, importer.title), importer_(importer), values_(context.values) {
        const DateQuestions& questions = importer.dates;
        testDate_ = entry(values_.tstname_d, {.objection = [this](const Value& date) {
                              const std::string why =
                                  objectionToTestDate(importer_, std::get<Date>(date));
                              return why.empty() ? why : why + " Esc takes back what you typed.";
                          }});
        body().row(questions.testPrompt, testDate_);
        body().gap();
        body().note("Date Gifted Services will begin, ");
        body().row("for Qualifying Students (i.e. " + std::string(questions.servicesExample) + "):",
                   entry(values_.gtdate_d,
                         {.objection = refusingEmptyDate(
                              "Newly identified students are given this date and found by it")}));
        body().gap();
        body().row("If G&T, will you serve this year? (Yes/No)", entry(values_.serve));
        closeButton("Cancel", {.hotKey = 'C', .escape = true});
        ok_ = button("OK", [this] { goOn(); }, {.enter = true});
    }

protected:
    // "Cancel" stands first, but one Enter too many must not choose it.
    void advanceFrom(Control& control) override {
        if (isLastControl(control)) {
            ok_->setFocus(Qt::TabFocusReason);
        } else {
            Form::advanceFrom(control);
        }
    }

private:
    // A typed date has been judged as it was left; a preset is judged here.
    void goOn() {
        if (const std::string why = objectionToTestDate(importer_, values_.tstname_d);
            !why.empty()) {
            testDate_->setFocus(Qt::TabFocusReason);
            testDate_->selectAll();
            say(why);
        } else {
            finish();
        }
    }

    const Importer& importer_;
    ProgramValues& values_;
    Entry* testDate_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace

void presetDates(ProgramValues& values, const DateQuestions& questions) {
    values.tstname_d = dateOf(questions.testDate, values.today);
    if (questions.testYear != 0) {
        values.tstname_d = {questions.testYear, questions.testDate.month, questions.testDate.day};
    }
    values.gtdate_d = dateOf(questions.servicesDate, values.today);
    values.serve = questions.serve;
}

bool askForDates(Context& context, const Importer& importer) {
    return DateScreen(context, importer).run();
}

} // namespace zarn

#include "import/date_screen.h"

#include "records/reporting_year.h"
#include "ui/form.h"

namespace zarn {
namespace {

Date dateOf(PresetDay preset, Date today) {
    return {today.year() + preset.yearsAhead, preset.month, preset.day};
}

class DateScreen : public Form {
public:
    DateScreen(Context& context, const Importer& importer)
        : Form(context, importer.title), family_(importer.family),
          testYear_(importer.dates.testYear), values_(context.values),
          testDate_(entry(values_.tstname_d)) {
        const DateQuestions& questions = importer.dates;
        body().row(questions.testPrompt, testDate_);
        body().gap();
        body().note("Date Gifted Services will begin, ");
        body().row("for Qualifying Students (i.e. " + std::string(questions.servicesExample) + "):",
                   entry(values_.gtdate_d));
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
    void goOn() {
        const Date date = values_.tstname_d;
        if (!family_.window.contains(date) && !(date.empty() && family_.takesEmptyDate)) {
            refuseTestDate(reporting_year::keptOnlyWithin(family_.window));
        } else if (testYear_ != 0 && date.year() != testYear_) {
            const std::string year = std::to_string(testYear_);
            refuseTestDate("These are the scores of spring " + year +
                           ": the testing date must lie in " + year + ".");
        } else {
            finish();
        }
    }

    void refuseTestDate(const std::string& why) {
        testDate_->setFocus(Qt::TabFocusReason);
        testDate_->selectAll();
        say(why);
    }

    const Family& family_;
    int testYear_;
    ProgramValues& values_;
    Entry* testDate_;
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

#include "import/date_screen.h"

#include "core/code_page.h"
#include "records/reporting_year.h"
#include "store/record_rules.h"
#include "ui/form.h"

#include <algorithm>
#include <array>

namespace zarn {
namespace {

Date dateOf(PresetDay preset, Date today) {
    return {today.year() + preset.yearsAhead, preset.month, preset.day};
}

// Why a test date would lose the results that it is stamped on, or can't be theirs; empty if
// neither. Every result of the import is stored with it, and a result's date can't lie ahead.
std::string objectionToTestDate(const Importer& importer, Date date, Date today) {
    const Family& family = importer.family;
    const int year = importer.dates.testYear;
    if (!family.window.contains(date) && !(date.empty() && family.takesEmptyDate)) {
        return reporting_year::keptOnlyWithin(family.window);
    }
    if (isAfterToday(date, today)) {
        return lateDateReason({"The testing date", date}, today);
    }
    if (year != 0 && date.year() != year) {
        return "These are the scores of spring " + std::to_string(year) +
               ": the testing date must lie in " + std::to_string(year) + ".";
    }
    return {};
}

// The evaluation tells the answers apart by their beginnings, in capitals and small letters as
// stored: any other "yes" would make each student whom the import identifies not served.
std::string objectionToServeAnswer(const Value& value) {
    return serveAnswer(toText(value)).empty()
               ? "Answer Yes, No or N/A (Y or N will do)." + std::string(takeBackHint)
               : "";
}

class DateScreen : public Form {
public:
    DateScreen(Context& context, const Importer& importer)
        : Form(context, importer.title), importer_(importer), values_(context.values) {
        const DateQuestions& questions = importer.dates;
        testDate_ = entry(values_.tstname_d, {.objection = [this](const Value& date) {
                              const std::string why = objectionToTestDate(
                                  importer_, std::get<Date>(date), values_.today);
                              return why.empty() ? why : why + std::string(takeBackHint);
                          }});
        body().row(questions.testPrompt, testDate_);
        body().gap();
        body().note("Date Gifted Services will begin, ");
        body().row("for Qualifying Students (i.e. " + std::string(questions.servicesExample) + "):",
                   entry(values_.gtdate_d,
                         {.objection = refusingEmptyDate(
                              "Newly identified students are given this date and found by it")}));
        body().gap();
        body().row("If G&T, will you serve this year? (Yes/No)",
                   entry(values_.serve, {.objection = objectionToServeAnswer}));
        keepWith([this] {
            if (const std::string_view answer = serveAnswer(values_.serve); !answer.empty()) {
                values_.serve = answer;
            }
        });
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
        if (const std::string why =
                objectionToTestDate(importer_, values_.tstname_d, values_.today);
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

std::string_view serveAnswer(std::string_view typed) {
    struct Spelling {
        std::string_view capitals;
        std::string_view stored;
    };
    static constexpr std::array<Spelling, 5> spellings{
        {{"YES", "Yes"}, {"Y", "Yes"}, {"NO", "No"}, {"N", "No"}, {"N/A", "N/A"}}};
    const std::string word = upper(trimmed(typed));
    const auto* spelling = std::ranges::find(spellings, word, &Spelling::capitals);
    return spelling == spellings.end() ? std::string_view() : spelling->stored;
}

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

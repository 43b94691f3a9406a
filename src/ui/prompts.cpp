/*
 * Asks the small questions that several screens share, and tells that an operation is complete. A
 * Prompt is filled with rows first; ask then adds the OK button and runs the form, and the other
 * questions are built on ask. The objections check a typed date: they return the text of a
 * refusal, or an empty string to accept the value.
 */
#include "ui/prompts.h"

#include <QLabel>

namespace zarn {

Entry* Prompt::entry(FieldRef field, EntryRules rules) {
    rules.stopsAtWidth = true;
    return Form::entry(field, std::move(rules));
}

// Call it once, after the rows are in place: each call adds another OK button.
bool Prompt::ask() {
    button("OK", [this] { finish(); }, {.enter = true});
    return run();
}

bool Prompt::askYes(std::string_view label, std::string_view preset) {
    letter_ = preset;
    body().row(label, entry(letter_));
    // ask comes first, so leaving the form counts as no, even with a Y already typed.
    return ask() && isYes(letter_);
}

bool Prompt::askToContinue() {
    body().row("Continue (T/F)", logical(goOn_));
    return ask() && goOn_;
}

bool Prompt::askYesToContinue() {
    body().gap();
    return askYes("Continue ", "N");
}

void Prompt::advanceFrom(Control& control) {
    if (isLastControl(control)) {
        finish();
    } else {
        Form::advanceFrom(control);
    }
}

namespace {

// Every row that the import stores is stamped with the date. Without one, a roster's students would
// all look gone at the next move to Left District, and referrals would fall off their lists.
EntryRules::Objection objectionToDateOfData(Date today) {
    const auto objectionToNoDate =
        refusingEmptyDate("The date of data is stamped on every imported row");
    const auto objectionToLater = refusingDateOfDataAfter(
        today, "the rows would look newer than those of every later import");
    // The empty date needs its own check: it comes before every day, so the check for later dates
    // would let it pass.
    return [objectionToNoDate, objectionToLater](const Value& value) {
        return std::get<Date>(value).empty() ? objectionToNoDate(value) : objectionToLater(value);
    };
}

} // namespace

// Everything is captured by value because the objection outlives this call. With today at
// 03/15/2026, that day is accepted and 03/16/2026 refused. The `consequence` is a whole clause
// without its full stop.
EntryRules::Objection refusingDateOfDataAfter(Date today, std::string consequence) {
    return [today, consequence = std::move(consequence)](const Value& value) {
        return std::get<Date>(value) > today
                   ? "The date of data can't be later than today, " + today.text() + ": " +
                         consequence + "." + std::string(takeBackHint)
                   : std::string();
    };
}

// Here the `consequence` follows "would", so it must begin with a bare verb.
EntryRules::Objection refusingCutOffAfter(Date today, std::string consequence) {
    return [today, consequence = std::move(consequence)](const Value& value) {
        return std::get<Date>(value) > today ? "A date after today, " + today.text() + ", would " +
                                                   consequence + "." + std::string(takeBackHint)
                                             : std::string();
    };
}

// Looks at the first character alone: "yes" counts, and an empty answer is a no.
bool isYes(std::string_view answer) {
    return answer.starts_with('Y') || answer.starts_with('y');
}

bool testdate(Context& context) {
    // Set before the entry is bound to it, and not put back if the user leaves, so a caller must
    // heed the result.
    context.values.tstname_d = context.values.today;
    Prompt prompt(context, "Date of Data");
    prompt.body().heading("Date of Data");
    prompt.body().note("Enter the date that the data in the file stands for.");
    prompt.body().row("Date",
                      prompt.entry(context.values.tstname_d,
                                   {.objection = objectionToDateOfData(context.values.today)}));
    return prompt.ask();
}

void okconfirm(Context& context, std::string_view outcome) {
    Form form(context, "Operation Complete Confirmation");
    QLabel* word = form.body().note("Finished", Tone::Large);
    word->setAlignment(Qt::AlignCenter);
    word->setMargin(14);
    if (!outcome.empty()) {
        form.body().note(outcome)->setAlignment(Qt::AlignCenter);
    }
    form.closeButton("Return", {.enter = true});
    form.run();
}

} // namespace zarn

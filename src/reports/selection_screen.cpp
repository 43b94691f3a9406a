/*
 * Builds a report's selection form piece by piece and runs it. The constructor resets the caller's
 * choices, the add methods bind entries directly to them, and the report reads the same object
 * when Continue is pressed. Presets must therefore be set after construction, and fields added
 * before runUntilReturn.
 */
#include "reports/selection_screen.h"

#include "core/failure.h"
#include "records/code_tables.h"
#include "store/store.h"
#include "ui/range_pickers.h"

namespace zarn {

SelectionScreen::SelectionScreen(Context& context, std::string_view title, ReportChoices& choices)
    : Form(context, title), context_(context), choices_(choices) {
    // The new value is built in full before it is assigned, so the old school and category can be
    // read here. Members not named fall back to their defaults.
    choices = {.range = {.schoice = choices.range.schoice},
               .stgchoice = choices.stgchoice,
               .begdate = context.values.today,
               .enddate = context.values.today};
    context.values.profile = false;
}

void SelectionScreen::addRange() {
    addRangePickers(*this, choices_.range, context_.store.school.all());
}

void SelectionScreen::addPickList(std::string_view label, FieldRef choice,
                                  std::string_view shippedTable) {
    body().row(label, pickList(choice, shippedItems(shippedTable)));
}

void SelectionScreen::addDates(std::string_view from, std::string_view to) {
    body().row(from, entry(choices_.begdate));
    body().row(to, entry(choices_.enddate));
}

void SelectionScreen::addPageBreaks() {
    body().gap();
    body().row("Page Break on School", logical(choices_.breaks.schoolpage));
    body().row("Page Break on Grade", logical(choices_.breaks.gradepage));
}

void SelectionScreen::addOutputs() {
    body().gap();
    body().row("Print Profiles", logical(context_.values.profile));
    body().row("Export to Excel File", logical(choices_.excel));
}

void SelectionScreen::addWildCard() {
    body().gap();
    body().row("If WildCard", entry(choices_.wildcard));
}

void SelectionScreen::runUntilReturn(const Action& report, DefaultButton preset) {
    const auto proceed = [&] {
        // The throw comes before the report is called, so a range with an objection never reaches
        // it.
        if (const std::string objection = objectionToRange(choices_.range); !objection.empty()) {
            throw Failure(objection, "");
        }
        report();
    };
    button("Continue", proceed, {.enter = preset == DefaultButton::Continue});
    closeButton("Return", {.enter = preset == DefaultButton::Return, .escape = true});
    stackButtons();
    run();
}

bool SelectionScreen::ask() {
    // Here the report is just finish, so the first valid Continue ends the form.
    runUntilReturn([this] { finish(); });
    return result() == Accepted;
}

} // namespace zarn

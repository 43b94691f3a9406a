// The small questions and notices that several rooms share.
#pragma once

#include "ui/form.h"

namespace zarn {

/// A form that only asks: Enter on its last field ends it, as does its one button.
class Prompt : public Form {
public:
    using Form::Form;

    /// An entry of an answer. What it holds is no record's field, so a text answer stops at its
    /// width (`EntryRules::stopsAtWidth`).
    Entry* entry(FieldRef field, EntryRules rules = {});

    /// False if the user left by Esc or the close box.
    bool ask();

    /// Adds a one-letter answer under `label` and asks. True for Y, in either case.
    bool askYes(std::string_view label, std::string_view preset);

    /// Adds "Continue (T/F)", preset to false, and asks. True only for T.
    bool askToContinue();

    /// Adds "Continue " below a gap, a letter preset to N, and asks. True only for Y.
    bool askYesToContinue();

protected:
    void advanceFrom(Control& control) override;

private:
    Text<1> letter_;
    bool goOn_ = false;
};

bool isYes(std::string_view answer);

/// Refuses a date of data after today, saying the `consequence` for what it is stamped on: a date
/// to come looks newer than any later roster's, which could then move none of it to Left District.
EntryRules::Objection refusingDateOfDataAfter(Date today, std::string consequence);

/// Refuses a cut-off after today, saying what it would do: "A date after today, 03/15/2026, would
/// `consequence`." Every student was last updated on or before today, so it would take them all.
EntryRules::Objection refusingCutOffAfter(Date today, std::string consequence);

/// The date-of-data prompt: presets `tstname_d` to today and lets the user change it, though never
/// to an impossible or an empty date, nor to one after today. False if the user left it by Esc or
/// the close box, which ends the import as Cancel does on a test's date screen.
bool testdate(Context& context);

/// The completion dialog, for a bulk operation that has succeeded. `outcome`, where there is one,
/// says under "Finished" what was changed, such as "12 students were changed."
void okconfirm(Context& context, std::string_view outcome = {});

} // namespace zarn

/*
 * Runs the form for the district's own schools and then tidies the table. The browser holds the
 * row being edited, the form shows it and keeps changes through it, and HeldSchools knows which
 * schools have students. Moving, adding, deleting and closing all pass through mayLeaveRow()
 * first, and refresh() then brings the fields, buttons and focus into line with the current row.
 * Tidying waits until the form has closed, because it removes the rows still lacking a code or a
 * name.
 */
#include "shell/school_screen.h"

#include "core/failure.h"
#include "shell/move_buttons.h"
#include "shell/school_browser.h"
#include "ui/prompts.h"

namespace zarn {
namespace {

std::string named(const School& school) {
    return school.sch_code.str() + " " + school.school.str();
}

std::string whyItLeaves(const HeldSchool& school) {
    // The order matters: a row that lacks both name and code is explained by its name, and the
    // last sentence is left for a row that has both but under a different code.
    if (!school.now) {
        return "Deleting it takes it off the school list.";
    }
    if (school.now->school.empty()) {
        return "Without a name, it leaves the school list when you close.";
    }
    if (school.now->sch_code.empty()) {
        return "Without a code, it leaves the school list when you close.";
    }
    return "Its code is now " + school.now->sch_code.str() + ", and no school of the list has " +
           school.school.sch_code.str() + " when you close.";
}

// Before the list loses a school that students are at, the user is told and asked, preset to No.
bool agreesToLetGo(Context& context, const HeldSchool& school) {
    Prompt prompt(context, "Take a School off the List");
    prompt.body().note(counted(school.students, "student") +
                           (school.students == 1 ? " is" : " are") + " at " + named(school.school) +
                           ".",
                       Tone::Strong);
    prompt.body().note(whyItLeaves(school));
    prompt.body().note("They keep " + school.school.sch_code.str() +
                       ", and the next ReIndex empties their school's name: they fall out of every "
                       "list by school.");
    prompt.body().note("N puts the school back as it was.");
    prompt.body().gap();
    return prompt.askYes("Take it off the list?", "N");
}

// The School Name & Code form.
void schlscrn(Context& context) {
    SchoolBrowser browser(context.store);
    HeldSchools held(context.store);
    Form form(context, "School Name & Code");
    // The pickers would show both schools, and ReIndex would give both one name.
    const auto objectionToCode = [&browser](const Value& value) {
        const auto code = std::get<std::string_view>(value);
        // An empty code is accepted, since several rows may be waiting for theirs at once.
        const std::optional<std::string> holder =
            code.empty() ? std::nullopt : browser.holderOf(code);
        return holder ? std::string(code) + " is already the code of " + *holder +
                            ": each school needs a code of its own." + std::string(takeBackHint)
                      : std::string();
    };
    Entry* code =
        form.entry(browser.school().sch_code, {.mask = "99-99-999", .objection = objectionToCode});
    form.body().row("School BEDs Code", code);
    form.body().row("School Name", form.entry(browser.school().school, {.columns = 30}));

    // Whatever leaves the row, and the screen, asks first where the list would lose a school that
    // students are at. No puts it back, and stays.
    const auto mayLeaveRow = [&](std::optional<RecordId> deleting = {}) {
        // leaving() returns its own list, so letting schools go inside the loop doesn't disturb
        // it. Those agreed to before a No stay let go.
        for (const HeldSchool& school : held.leaving(deleting)) {
            if (!agreesToLetGo(context, school)) {
                held.putBack(school);
                // The school put back may be the current one. Without this, the browser's copy
                // would still hold the edit, and the next keep would store it over the restored
                // row.
                browser.reload();
                form.say(named(school.school) + " is back as it was, with its " +
                         counted(school.students, "student") + ".");
                return false;
            }
            held.letGo(school);
        }
        return true;
    };

    // Declared here because the buttons below refer to it, and assigned once they exist; it must
    // be set before the form runs.
    Form::Action refresh;
    const auto thenRefresh = [&](auto operation) {
        // `operation` is copied because it is a parameter, gone by the time a button is pressed.
        // The arguments are a Move for move() and none for add(). The refresh follows a No as
        // well, to show the row that was put back.
        return [&, operation](auto... arguments) {
            if (mayLeaveRow()) {
                (browser.*operation)(arguments...);
            }
            refresh();
        };
    };
    MoveButtons moves(form, thenRefresh(&SchoolBrowser::move));
    form.button("Add", thenRefresh(&SchoolBrowser::add), {'A'});
    form.button("Delete",
                [&] {
                    // Asks as if the row were already gone, while it can still be kept.
                    if (mayLeaveRow(browser.id())) {
                        browser.remove();
                    }
                    refresh();
                },
                {'D'});
    QPushButton* close = form.closeButton("Close", {.hotKey = 'C', .enter = true});
    form.leaveOnlyIf([&] {
        if (mayLeaveRow()) {
            return true;
        }
        refresh();
        return false;
    });

    // A blank row waits for its code. On any other, a bare hot key must not type over a field.
    refresh = [&] {
        form.reload();
        moves.enableFor(browser.place());
        if (browser.school() == School{}) {
            code->setFocus();
        } else {
            form.leaveFieldsFor(*close);
        }
    };
    form.keepWith([&] {
        browser.keep();
        // A new code can change the row's place in the order: a blank row stands last, but once it
        // has a code it sorts among the others.
        moves.enableFor(browser.place());
    });
    refresh();
    form.run();
}

} // namespace

void setUpSchools(Context& context) {
    schlscrn(context);
    try {
        tidySchools(context.store);
    } catch (const Failure& failure) {
        // The tidying is undone as a whole when it fails, so the rows that the form kept are still
        // there.
        throw failure.withOutcome("Your entries are kept, but the school list was not rebuilt.");
    }
}

} // namespace zarn

#include "shell/school_screen.h"

#include "core/failure.h"
#include "shell/move_buttons.h"
#include "shell/school_browser.h"

namespace zarn {
namespace {

// The School Name & Code form.
void schlscrn(Context& context) {
    SchoolBrowser browser(context.store);
    Form form(context, "School Name & Code");
    // The pickers would show both schools, and ReIndex would give both one name.
    const auto objectionToCode = [&browser](const Value& value) {
        const auto code = std::get<std::string_view>(value);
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

    Form::Action refresh;
    const auto thenRefresh = [&](auto operation) {
        return [&, operation](auto... arguments) {
            (browser.*operation)(arguments...);
            refresh();
        };
    };
    MoveButtons moves(form, thenRefresh(&SchoolBrowser::move));
    form.button("Add", thenRefresh(&SchoolBrowser::add), {'A'});
    form.button("Delete", thenRefresh(&SchoolBrowser::remove), {'D'});
    QPushButton* close = form.closeButton("Close", {.hotKey = 'C', .enter = true});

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
        throw failure.withOutcome("Your entries are kept, but the school list was not rebuilt.");
    }
}

} // namespace zarn

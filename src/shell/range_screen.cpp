#include "shell/range_screen.h"

#include "shell/student_browser.h"
#include "shell/student_screen.h"
#include "ui/form.h"
#include "ui/message_line.h"
#include "ui/range_pickers.h"

namespace zarn {

void selecte(Context& context) {
    context.values.serve = "N/A";
    Range range;
    Form form(context, "Select/Edit Student Range Screen");
    form.body().heading("Select School & Grade");
    addRangePickers(form, range, context.store.school.all());

    // A button ends the form with the screen to show, so that this one is hidden meanwhile.
    Form::Action showStudents;
    const auto open = [&](const Range& chosen, RecordId start) {
        showStudents = [&context, chosen, start] { edit800(context, chosen, start); };
        form.finish();
    };
    const auto openRange = [&] {
        if (const std::optional<RecordId> first = firstStudent(context.store, range)) {
            open(range, *first);
        }
    };
    form.button("Continue", openRange, {.hotKey = 'C', .enter = true, .escape = true});

    // An empty range can't be opened, so "Add" would be out of reach in a new district.
    QPushButton* addFirst =
        form.button("Add First Student",
                    [&] { open({}, addStudent(context.store, context.values.today)); }, {'F'});
    form.closeButton("Return", {'R'});

    while (true) {
        const bool isNewDistrict = !firstStudent(context.store, Range{});
        addFirst->setEnabled(isNewDistrict);
        addFirst->setVisible(isNewDistrict);
        if (!form.run()) {
            return;
        }
        form.line().attempt(showStudents);
    }
}

} // namespace zarn

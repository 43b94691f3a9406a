/*
 * Lets the user pick a school and grade range and writes it to a chosen file in the given layout.
 */
#include "exchange/export_screen.h"

#include "ui/file_dialogs.h"
#include "ui/prompts.h"
#include "ui/range_pickers.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

void exportRange(Context& context, const Range& range, const ExportLayout& layout) {
    // A range without students ends here, before a file name is asked for. The layout's own test
    // isn't applied yet, so a range where it admits nobody still goes on to the save dialog.
    if (context.store.gtdata.walk(range, Direction::Forward, std::nullopt, 1).empty()) {
        return;
    }
    const std::optional<Path> file =
        chooseFileToSave(context, "All Data File", R"(C:\TESTDATA\ZARNExport)", layout.extension);
    if (file) {
        pleaseWait(context, [&] { exportStudents(context.store, range, layout, *file); });
        okconfirm(context);
    }
}

} // namespace

void selectexport(Context& context, const ExportLayout& layout) {
    // The pickers and the Continue button share this one range by reference; it stays alive
    // because the form runs to its end within this function.
    Range range;
    Form form(context, "Select Export Data Screen");
    form.body().heading("Select School & Grade");
    addRangePickers(form, range, context.store.school.all());
    // Only Continue goes on to the save dialog; Esc and the close box leave, as Return does.
    form.button("Continue", [&] { exportRange(context, range, layout); }, {.enter = true});
    form.closeButton("Return");
    form.stackButtons();
    form.run();
}

} // namespace zarn

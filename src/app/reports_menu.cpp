/*
 * Builds the Reports Menu as a list of labels and handlers and passes it to runMenu. Four entries
 * name their functions directly; the Academic one goes through a local wrapper, which has
 * evaluateAll work on the store and the program values under a wait window before it calls its own
 * menu.
 */
#include "app/reports_menu.h"

#include "forma/front_end.h"
#include "forma/rosters.h"
#include "reports/report_menus.h"
#include "status/reindex.h"
#include "ui/menu.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

void academicReports(Context& context) {
    pleaseWait(context, [&] { evaluateAll(context.store, context.values); });
    reptmenu(context);
}

} // namespace

void reptmenua(Context& context) {
    const Menu menu{
        .title = "Reports Menu",
        .items =
            {
                {"1. Academic", academicReports},
                {"2. Artistic", reptartmenu},
                {"3. Form A (SDE End of Year)", selectnn},
                {"4. Form A Newly Identified Academic Roster", formaroster},
                {"5. Form A Newly Identified Artistic Roster", formaartroster},
            },
        .back = "0. Back to Main Menu",
        .notes = {"A ReIndex is automatically done before running Academic reports",
                  "(this will delay the appearance of the Academic Reports Menu)"},
    };
    runMenu(context, menu);
}

} // namespace zarn

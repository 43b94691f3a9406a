/*
 * Shows the Main Menu and leads from it to the program's main parts. Students, reports and
 * import/export each rebuild the school list before their own screen opens, while Maintenance is
 * entered directly. All of them work on the one Context that launch made, so a value changed in
 * one part is seen by the others.
 */
#include "app/main_menu.h"

#include "app/reports_menu.h"
#include "exchange/exchange_menu.h"
#include "maintenance/maintenance_menu.h"
#include "records/reporting_year.h"
#include "shell/range_screen.h"
#include "store/store.h"
#include "ui/form.h"
#include "ui/menu.h"

#include <QLabel>

namespace zarn {
namespace {

void students(Context& context) {
    context.store.rebuildSchoolList();
    // Set anew at each entry, so a date left from an earlier visit does not carry over.
    context.values.gtdate_d = context.values.today;
    selecte(context);
}

void reports(Context& context) {
    context.store.rebuildSchoolList();
    reptmenua(context);
}

void importExport(Context& context) {
    context.store.rebuildSchoolList();
    exptmenu(context);
}

void disclaimer(Context& context) {
    Form form(context, "Disclaimer Screen");
    form.body().heading("Disclaimer");
    QLabel* text = form.body().note(
        "Z.A.R.N. applies the state's identification rules to the data that it is given. A status "
        "is only as right as the scores, grades and dates behind it: check each import, and each "
        "student's profile, before a family is told.\n\n"
        "The district remains responsible for every decision on identification and placement, for "
        "what it reports to the state, and for keeping student records confidential.\n\n"
        "The program comes without warranty of any kind. Make backups often, and keep them on "
        "another drive.");
    // Wrapping needs a width to wrap at, so the two go together: the text is held to about 64
    // characters a line.
    text->setWordWrap(true);
    text->setFixedWidth(widthOfCharacters(*text, 64));
    form.closeButton("Return", {.enter = true});
    form.run();
}

// Built from the values at the time of the call; the menu therefore gets a function and not
// finished text, and can show a new reporting year after it changes.
Row reminders(const ProgramValues& values) {
    return {"Newly identified GT students will be reported on the",
            "Form A Reporting Year: " + std::to_string(values.aform),
            std::string(reporting_year::formAYearNote),
            "",
            "Form A is submitted in May/June",
            "",
            "Remember to do periodic ZARN Backups, preferably to another drive"};
}

} // namespace

void mainMenu(Context& context) {
    const Menu menu{
        .title = "Main Menu",
        .items =
            {
                {"1. Data (Students)", students},
                {"2. Reports", reports},
                {"3. Import/Export", importExport},
                {"4. Maintenance", mantmenu},
                {"5. Disclaimer", disclaimer},
            },
        .back = "0. Quit Z.A.R.N.",
        .notes = {"Data Request/Collection: SDE-12-001 and SDE-27-0017",
                  "GIGO : Garbage In = Garbage Out"},
        .aside = [&] { return reminders(context.values); },
    };
    // The menu's function refers to the context, which is good for as long as this call runs.
    runMenu(context, menu);
}

} // namespace zarn

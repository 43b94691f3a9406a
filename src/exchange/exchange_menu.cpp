#include "exchange/exchange_menu.h"

#include "exchange/artistic_import.h"
#include "exchange/assessment_menus.h"
#include "exchange/export_screen.h"
#include "exchange/roster_import.h"
#include "exchange/special_imports.h"
#include "exchange/task_export.h"
#include "ui/menu.h"

namespace zarn {

const ItemPath tabRosterItem{"3 2", "Import Demographic (ZARN01)"};
const ItemPath commaRosterItem{"3 5 2", "PS Demographic Comma Delimited"};

namespace {

void ImportSpecials(Context& context) {
    const Menu menu{
        .title = "District Import Specials",
        .items =
            {
                {"1. Academic Referral - Tab Delimited", arexceld2},
                {commaRosterItem.inMenu(), sasistateidcomma},
                {"3. Brannock", brannock},
                {"4. Import Wild Card - Tab Delimited", wildcardimport},
            },
        .notes = {"1. StudentID - FN - LN - Grade - School - TAPS - Nominator",
                  "TAPS: T-Teacher, A-Administrator, P-Parent, & S-Student", "",
                  "4. PowerSchool ID - LN - FN - Grade - WildCard"},
        .ringsBell = false,
    };
    runMenu(context, menu);
}

void ExportSpecials(Context& context) {
    const auto exportOf = [](const ExportLayout& layout) {
        return [layout](Context& chosenIn) { selectexport(chosenIn, layout); };
    };
    const Menu menu{
        .title = "District Export Specials",
        .items =
            {
                {"1. Delimited Data Export", exportOf(delimitedLayout())},
                {"2. Comma Separated Data Export", exportOf(csvLayout())},
                {"3. Varnholm", exportOf(varnholmLayout())},
                {"4. Brannock", exportOf(brannockLayout())},
            },
        .notes = {"Notes:", "1. Delimited - No Headers", "2. CSV - Has Headers",
                  "3. Varnholm - Special Export", "4. Brannock - Special Export"},
        .ringsBell = false,
    };
    runMenu(context, menu);
}

} // namespace

void exptmenu(Context& context) {
    const Menu menu{
        .title = "Import/Export Selections",
        .items =
            {
                {"1. Import Assessment Results", import01},
                {tabRosterItem.inMenu(), pszarn01},
                {"3. Import AP Data", apstatusps},
                {"4. Import Artistic Data", artimport},
                {"5. Import Specials", ImportSpecials},
                {"6. Export Specials", ExportSpecials},
                {"7. Performance Task Export", performanceTaskExport},
            },
    };
    runMenu(context, menu);
}

} // namespace zarn

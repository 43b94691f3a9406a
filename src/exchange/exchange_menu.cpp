/*
 * Shows the import and export menu and the two menus of specials below it, and leads from there to
 * the importers and export screens. Its main work is fitting functions with extra parameters to
 * menu actions that take only the context: imports are given the item names that a refusal
 * mentions, exports their layout. The two roster imports name each other, so that a file in the
 * wrong form can be directed to the right item.
 */
#include "exchange/exchange_menu.h"

#include "exchange/artistic_import.h"
#include "exchange/assessment_menus.h"
#include "exchange/export_screen.h"
#include "exchange/roster_import.h"
#include "exchange/special_imports.h"
#include "exchange/task_export.h"
#include "ui/menu.h"

namespace zarn {

namespace {

// The digits are the item's place in the menus: 2 in the main exchange menu, and 2 within its item
// 5. Moving either item means changing its path here.
const ItemPath tabRosterItem{"3 2", "Import Demographic (ZARN01)"};
const ItemPath commaRosterItem{"3 5 2", "PS Demographic Comma Delimited"};

// An import of a district file, handed the items that its refusal names: the one that reads the
// state's task results, whose titles a file may have, and the one that reads the file in its other
// form, if any.
std::function<void(Context&)> naming(void (*import)(Context&, const FileItems&),
                                     const ItemPath* otherForm = nullptr) {
    // Keeps the pointer itself, so it must point to something that outlives the menu, as the
    // constants above do. Without another form, the first name handed over is empty. The names are
    // made when the item is chosen.
    return [import, otherForm](Context& context) {
        import(context, {otherForm ? otherForm->named() : "", performanceTaskItem.named()});
    };
}

void ImportSpecials(Context& context) {
    const Menu menu{
        .title = "District Import Specials",
        .items =
            {
                {"1. Academic Referral - Tab Delimited", naming(arexceld2)},
                {commaRosterItem.inMenu(), naming(sasistateidcomma, &tabRosterItem)},
                {"3. Brannock", naming(brannock)},
                {"4. Import Wild Card - Tab Delimited", naming(wildcardimport)},
            },
        .notes = {"1. StudentID - FN - LN - Grade - School - TAPS - Nominator",
                  "TAPS: T-Teacher, A-Administrator, P-Parent, & S-Student", "",
                  "4. PowerSchool ID - LN - FN - Grade - WildCard"},
        .ringsBell = false,
    };
    runMenu(context, menu);
}

void ExportSpecials(Context& context) {
    // The layout is copied into the action, because each one passed in is a temporary that is gone
    // before the menu runs.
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
                {tabRosterItem.inMenu(), naming(pszarn01, &commaRosterItem)},
                {"3. Import AP Data", apstatusps},
                {"4. Import Artistic Data", naming(artimport)},
                {"5. Import Specials", ImportSpecials},
                {"6. Export Specials", ExportSpecials},
                {"7. Performance Task Export", performanceTaskExport},
            },
    };
    runMenu(context, menu);
}

} // namespace zarn

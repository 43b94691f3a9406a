#include "maintenance/tools_menu.h"

#include "import/aptitude/task_correction.h"
#include "maintenance/duplicate_results.h"
#include "maintenance/grids.h"
#include "maintenance/mass_change_menus.h"
#include "maintenance/record_tools.h"
#include "maintenance/test_dates.h"
#include "store/staging.h"
#include "ui/frame.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

#include <QLabel>

namespace zarn {
namespace {

constexpr const char* backToTools = "0. Back to Tools Menu";

// Ends the prompt with its question, and does the work on a Y.
void doIfConfirmed(Context& context, Prompt& prompt, const std::function<void()>& work) {
    if (prompt.askYesToContinue()) {
        pleaseWait(context, work);
    }
}

// Reset Flag Field.
void FLAGRESET(Context& context) {
    Prompt prompt(context, "Reset Flag Field");
    prompt.body().note("All Flags will be reset", Tone::Strong);
    doIfConfirmed(context, prompt, [&] { resetFlags(context.store); });
}

// Reset All Wildcards.
void WCAll(Context& context) {
    Prompt prompt(context, "Reset All Wildcards");
    prompt.body().note("All WildCards will be reset", Tone::Strong);
    doIfConfirmed(context, prompt, [&] { resetWildcards(context.store); });
}

// Reset Specific Wildcard.
void WCSpec(Context& context) {
    Text<2> code;
    Prompt prompt(context, "Reset Specific Wildcard");
    prompt.body().row("All WildCards set to ", {prompt.entry(code), makeLabel("will be reset")});
    doIfConfirmed(context, prompt, [&] { resetWildcard(context.store, code); });
}

// Students Mass Delete.
void DELSTUD(Context& context) {
    const Date today = context.values.today;
    Date cutOff = today.yearsBack(4);
    Text<1> giftedToo = "N";
    Prompt prompt(context, "Students Mass Delete");
    prompt.body().note("All Student Records located in Left District (00-00-000) before this Date "
                       "will be Deleted",
                       Tone::Strong);
    prompt.body().gap();
    prompt.body().row("Date", prompt.entry(cutOff));
    prompt.body().row("Include ZARNed Students (Y/N)?", prompt.entry(giftedToo));
    doIfConfirmed(context, prompt,
                  [&] { deleteLongGone(context.store, cutOff, isYes(giftedToo), today); });
}

// Remove Duplicate Tests.
void CLEARDUPETEST(Context& context) {
    pleaseWait(
        context, [&] { removeDuplicateResults(context.store, context.values); },
        "Please wait, checking for duplicates ....",
        "Please wait, checking for duplicates .........");
}

void fixDbfError(Context& context) {
    context.store.rebuildSchoolList();
    recreateStaging(context.dataFolder);
}

// Clear GPA: says how many GPAs it would take before it takes them.
void deleteLowGpas(Context& context) {
    const std::size_t students = pleaseWait(context, [&] { return countLowGpas(context.store); });
    if (students == 0) {
        context.frame.say("No student has a GPA below 3.75: nothing was changed.");
        return;
    }
    Prompt prompt(context, "Delete all GPAs <3.75");
    prompt.body().note("The GPAs below 3.75 of " + counted(students, "student") +
                           " will be deleted, each with its grade and date.",
                       Tone::Strong);
    prompt.body().note("Only a backup brings them back.");
    doIfConfirmed(context, prompt, [&] { clearLowGpas(context.store); });
}

void ringBell(Context& context) {
    context.frame.bell();
}

// The Reset Fields Menu.
void RESETFIELD(Context& context) {
    const Menu menu{
        .title = "Reset Fields Menu",
        .items =
            {
                {"1. Reset Flag Field", FLAGRESET},
                {"2. Reset All Wildcards", WCAll},
                {"3. Reset Specific Wildcard", WCSpec},
                {"4. Mass Change Academic", MassAcad},
                {"5. Mass Change Artistic", MassArt},
            },
        .back = backToTools,
    };
    runMenu(context, menu);
}

// The menu Clear GPA Options.
void CLEARGPA(Context& context) {
    const Menu menu{
        .title = "Clear GPA Options",
        .items = {{"1. Delete all GPAs <3.75", deleteLowGpas}, {"2. Disabled", ringBell}},
        .back = backToTools,
    };
    runMenu(context, menu);
}

} // namespace

void DELTOOLS(Context& context) {
    const Menu menu{
        .title = "Tools Menu",
        .items =
            {
                {"1. Fix DBF Error", fixDbfError},
                {"2. Reset/Mass Update Fields", RESETFIELD},
                {"3. Fix Test Dates", fixtestdate},
                {"4. Students Mass Delete", DELSTUD},
                {"5. View All Data", ViewData},
                {"6. Recover Deleted Students", RecStud},
                {"7. Clear GPA", CLEARGPA},
                {"8. Remove Duplicate Tests", CLEARDUPETEST},
                {"9. Fix PTA 2025 Gifted Results", ptaimportfix},
            },
        .back = "0. Back to Maintenance Menu",
    };
    runMenu(context, menu);
}

} // namespace zarn

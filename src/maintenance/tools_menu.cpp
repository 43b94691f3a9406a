/*
 * Builds the Tools Menu and two of its submenus, and holds the screens behind several of their
 * lines. Each menu line pairs its text with a function that takes the context. The resets, the
 * mass delete and the GPA deletion follow one path: count the students concerned, stop with a
 * message if there are none, ask with the number in the question, and work only on a Y. Counting
 * and asking change nothing in the store.
 */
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
    // Any answer but yes returns without running the work, and the caller isn't told which it was.
    if (prompt.askYesToContinue()) {
        pleaseWait(context, work);
    }
}

// Says what a reset takes and how many students hold it, and resets it on a Y; where none does,
// says so and asks nothing.
struct Holding {
    std::string_view one;    ///< what one student does: "holds a WildCard"
    std::string_view others; ///< and several: "hold a WildCard"
};

// The count runs before the prompt is built, because its wording depends on the number. `count`
// and `reset` are separate functions that must pick the same students, or the question would
// announce a number that the reset doesn't keep to.
void offerReset(Context& context, std::string_view title, std::string_view what, Holding held,
                const std::function<std::size_t()>& count, const std::function<void()>& reset,
                std::string_view none) {
    const std::size_t students = pleaseWait(context, count);
    if (students == 0) {
        context.frame.say(std::string(none) + ": nothing was changed.");
        return;
    }
    Prompt prompt(context, title);
    prompt.body().note(std::string(what) + " will be reset", Tone::Strong);
    // One student takes the singular wording and several take the plural: "holds a WildCard" for
    // 1, "hold a WildCard" for 5.
    prompt.body().note(counted(students, "student") + " " +
                       std::string(students == 1 ? held.one : held.others) + ".");
    doIfConfirmed(context, prompt, reset);
}

// Reset Flag Field.
void FLAGRESET(Context& context) {
    // The functions below hold this reference, which is sound because offerReset runs them before
    // it returns.
    Store& store = context.store;
    offerReset(
        context, "Reset Flag Field", "All Flags", {"has the Flag set", "have the Flag set"},
        [&] { return countFlagged(store); }, [&] { resetFlags(store); },
        "No student has the Flag set");
}

// Reset All Wildcards.
void WCAll(Context& context) {
    Store& store = context.store;
    offerReset(
        context, "Reset All Wildcards", "All WildCards", {"holds a WildCard", "hold a WildCard"},
        [&] { return countWildcards(store); }, [&] { resetWildcards(store); },
        "No student holds a WildCard");
}

// Reset Specific Wildcard: the code is asked for first, so that the question can say how many
// students hold it.
void WCSpec(Context& context) {
    Text<2> code;
    Prompt choice(context, "Reset Specific Wildcard");
    // The entry stands in the middle of the sentence, between "All WildCards set to" and "will be
    // reset".
    choice.body().row("All WildCards set to ", {choice.entry(code), makeLabel("will be reset")});
    if (!choice.ask()) {
        return;
    }
    // An empty code stops here, so neither the count nor the reset is ever given one.
    if (code.empty()) {
        context.frame.say("No WildCard was typed: nothing was changed.");
        return;
    }
    // Quoted, since case and a leading blank count.
    const std::string quoted = "\"" + code.str() + "\"";
    // The code is captured by reference and the prompt that edited it is finished, so the count,
    // the question and the reset work with the same value.
    Store& store = context.store;
    offerReset(
        context, "Reset Specific Wildcard", "All WildCards set to " + quoted,
        {"holds it", "hold it"}, [&] { return countWildcard(store, code); },
        [&] { resetWildcard(store, code); }, "No student holds the WildCard " + quoted);
}

// Students Mass Delete: the choices are asked for first, so that the question can say how many
// students they take.
void DELSTUD(Context& context) {
    const Date today = context.values.today;
    // Four years back is only the proposed date, which the user can overwrite: opened on 10 May
    // 2025, the prompt offers 10 May 2021.
    Date cutOff = today.yearsBack(4);
    // Starts at N, so ZARNed students are included only if the user asks for it.
    Text<1> answer = "N";
    Prompt choices(context, "Students Mass Delete");
    choices.body().note("All Student Records located in Left District (00-00-000) before this "
                        "Date will be Deleted",
                        Tone::Strong);
    choices.body().gap();
    // A cut-off after today would take students regardless of when they left, so the entry is
    // given an objection to such a date.
    const auto objection =
        refusingCutOffAfter(today, "delete the students of Left District however lately they left");
    choices.body().row("Date", choices.entry(cutOff, {.objection = objection}));
    choices.body().row("Include ZARNed Students (Y/N)?", choices.entry(answer));
    if (!choices.ask()) {
        return;
    }
    // Read once after the prompt closes and then used for the count, the wording and the deletion
    // alike.
    const bool giftedToo = isYes(answer);
    // The count gets the same cut-off and the same choice as the deletion below. A new condition
    // must go into both, or the number in the question is no longer the number deleted.
    const std::size_t students =
        pleaseWait(context, [&] { return countLongGone(context.store, cutOff, giftedToo); });
    if (students == 0) {
        context.frame.say("No student matched: nothing was changed.");
        return;
    }
    // A second prompt, since the number is known only after the choices of the first were made.
    Prompt prompt(context, "Students Mass Delete");
    prompt.body().note(counted(students, "student") + " of Left District, last updated before " +
                           cutOff.text() + (giftedToo ? "" : " and not ZARNed") +
                           ", will be deleted.",
                       Tone::Strong);
    prompt.body().note("Recover Deleted Students brings them back until the next End of Year.");
    // Today is passed to the deletion but not to the count, which needs just the two choices.
    doIfConfirmed(context, prompt,
                  [&] { deleteLongGone(context.store, cutOff, giftedToo, today); });
}

// Remove Duplicate Tests.
void CLEARDUPETEST(Context& context) {
    // Runs at once, without a count or a question. The two texts are handed to the wait window in
    // place of its defaults.
    pleaseWait(
        context, [&] { removeDuplicateResults(context.store, context.values); },
        "Please wait, checking for duplicates ....",
        "Please wait, checking for duplicates .........");
}

// Also asks nothing: it rebuilds the school list in the store and then recreates the staging files
// in the data folder.
void fixDbfError(Context& context) {
    context.store.rebuildSchoolList();
    recreateStaging(context.dataFolder);
}

// Clear GPA: says how many GPAs it would take before it takes them.
void deleteLowGpas(Context& context) {
    // The limit of 3.75 isn't passed along: the count, the clearing and the texts here each state
    // it for themselves, so they have to be changed together.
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

// Stands behind the menu line marked as disabled: choosing it sounds the bell and changes no data.
void ringBell(Context& context) {
    context.frame.bell();
}

// The Reset Fields Menu.
void RESETFIELD(Context& context) {
    // The first three lines lead to the resets above, which confirm through offerReset; the mass
    // changes bring their own screens.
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

// The entry point of these tools. The submenus for resetting fields and clearing GPAs are ordinary
// entries here, run as menus of their own from within this one, and their back lines return to it.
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

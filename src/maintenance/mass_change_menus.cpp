/*
 * Runs the academic and artistic menus of mass changes, and the screens behind them. The screens
 * with pickers follow one path: the pickers fill a Range, the button checks it, builds the
 * MassChange from the choices as they then stand, applies it under a wait window and reports the
 * counts. A school choice local to each menu is passed by reference from screen to screen, so a
 * school picked in one is where another can start. Clearing an artistic area goes another way: it
 * takes no range, counts first and asks for a Y.
 */
#include "maintenance/mass_change_menus.h"

#include "core/failure.h"
#include "maintenance/mass_changes.h"
#include "records/code_tables.h"
#include "ui/frame.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/range_pickers.h"
#include "ui/wait_window.h"

#include <QComboBox>
#include <QKeyEvent>

namespace zarn {
namespace {

// A screen that acts at most once. It starts on its menu's school choice and leaves its own there.
class MassChangeScreen : public Form {
public:
    // range_ copies the menu's choice, and the pickers then edit the copy; the menu's own is
    // written only at the end of offer().
    MassChangeScreen(Context& context, std::string_view title, std::string_view heading,
                     SchoolChoice& schoice, const std::vector<School>& schools)
        : Form(context, title), context_(context), menuChoice_(schoice), range_{schoice} {
        body().heading(heading);
        addRangePickers(*this, range_, schools);
    }

    /// Shows the screen. Its button makes the change and closes the screen, unless the choices
    /// can take in nobody or the change reaches nobody: the line then says so, and the screen
    /// stays. `dates` are the screen's own, where it has them.
    void offer(std::string_view caption, const std::function<MassChange()>& change,
               const Period* dates = nullptr) {
        // The button's function refers to offer()'s own parameters, so it depends on run() not
        // returning until the screen has closed. Dates and change are read at the press, not when
        // the screen is built.
        button(caption, [&] {
            const std::string objection =
                objectionToRange(range_, dates ? std::optional(*dates) : std::nullopt);
            if (!objection.empty()) {
                throw Failure(objection);
            }
            // Three results are told apart: with 12 selected and 7 changed, the 7 are confirmed;
            // with 12 and 0, they all held the value already; with 0 and 0, nobody matched. Only
            // the first gets as far as finish(), since a Failure leaves the function before it.
            const auto [selected, changed] = apply(change());
            if (selected == 0) {
                throw Failure("No student matched: nothing was changed.", "");
            }
            if (changed == 0) {
                throw Failure(counted(selected, "student") + " matched, and " +
                                  (selected == 1 ? "held" : "each held") +
                                  " that already: nothing was changed.",
                              "");
            }
            okconfirm(context_, counted(changed, "student") + (changed == 1 ? " was" : " were") +
                                    " changed.");
            finish();
        });
        closeButton("Return", {.enter = true, .escape = true});
        run();
        // Written whether or not a change was made, so that Return keeps the school picked as
        // well.
        menuChoice_ = range_.schoice;
    }

protected:
    // Whoever starts to spell "Cedar" in a list must not have chosen "Continue": there is no undo.
    void keyPressEvent(QKeyEvent* event) override {
        // A letter is dropped only while a list has the focus. With the focus elsewhere, or
        // nowhere, qobject_cast gives null and the letter goes on to Form, as does a key that is
        // no letter.
        const bool isLetter = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
        if (!isLetter || !qobject_cast<QComboBox*>(focusWidget())) {
            Form::keyPressEvent(event);
        }
    }

private:
    MassOutcome apply(const MassChange& change) {
        // An empty picker chooses no school, and so not the students without one either.
        if (range_.schoice.empty()) {
            return {};
        }
        return pleaseWait(context_,
                          [&] { return applyMassChange(context_.store, range_, change); });
    }

    Context& context_;
    SchoolChoice& menuChoice_;
    Range range_;
};

void offerActions(Context& context, std::string_view title, SchoolChoice& schoice,
                  const std::vector<MassAction>& actions) {
    Row items;
    for (const MassAction& action : actions) {
        items.push_back(action.text);
    }
    // Counts from 1, like the numbers in the texts: 3 stands for the action at index 2. The list
    // starts on the first action.
    Number<2> chosen = 1;
    MassChangeScreen screen(context, title, "Select School, Grade, and Action", schoice,
                            context.store.school.all());
    screen.body().row("Action", screen.pickList(chosen, items));
    screen.offer("Continue", [&] { return actions.at(chosen - 1).effect; });
}

// The serving screen.
void massacad1(Context& context, SchoolChoice& schoice) {
    offerActions(context, "Mass Change Academic Screen", schoice, servingActions(context.values));
}

// The strength screen, which takes one of the district's own schools at a time.
void massacad2(Context& context, SchoolChoice& schoice) {
    const std::vector<School> schools = context.store.schadd1.all();
    // This screen lists only schadd1, in which the menu's choice need not occur, so it starts on
    // the first school there. With no schools the choice is empty, and apply() then changes
    // nobody.
    SchoolChoice own = schools.empty() ? "" : schools.front().pickerText();
    const Row strengths = shippedItems(shipped::gtmodel);
    Text<25> strength = strengths.front();

    MassChangeScreen screen(context, "Mass Change GT Academic Strength Screen",
                            "Select School, Grade, and Academic Model", own, schools);
    screen.body().row("Strength", screen.pickList(strength, strengths));
    screen.body().gap();
    screen.body().note("(Only Currently Serving students will be changed)", Tone::Hint);
    screen.body().note("*** Choosing NONE will clear the current Strength ***");
    screen.offer("Continue", [&] { return strengthChange(strength); });
    // Without schools, own is still empty and would leave the next screen with no school chosen.
    if (!schools.empty()) {
        schoice = own;
    }
}

// The review-team screen.
void massacad3(Context& context, SchoolChoice& schoice) {
    // Both dates start on today, so the period has to be widened to take in earlier Gifted Dates.
    ReviewTeamChoices choices{.giftedDates = {context.values.today, context.values.today}};
    MassChangeScreen screen(context, "Academic Review Team Mass Change Selection Screen",
                            "Academic Review Team Update Selection", schoice,
                            context.store.school.all());
    Panel& body = screen.body();
    body.row("Beginning Date", screen.entry(choices.giftedDates.first));
    body.row("Ending Date", screen.entry(choices.giftedDates.last));
    body.row("Change Review Team to:", screen.entry(choices.reviewteam));
    body.row("Overwrite if data exists (T-rue/F-alse)", screen.logical(choices.overwrite));
    body.gap();
    body.note("Only students with a Gifted Date", Tone::Hint);
    body.note("within the dates specified will be updated", Tone::Hint);
    const auto change = [&] { return reviewTeamChange(choices); };
    screen.offer("Change", change, &choices.giftedDates);
}

// The artistic status screen.
void massart1(Context& context, SchoolChoice& schoice) {
    offerActions(context, "Mass Change Artistic Serving Screen", schoice, artisticActions());
}

// Says what clearing the area would erase, for how many students, and clears it on a Y.
void askToClear(Context& context, Art art) {
    const std::string area = artNames[art];
    const std::size_t students =
        pleaseWait(context, [&] { return countHoldingArea(context.store, art); });
    // Areas already cleared aren't counted, so a second clearing ends here without a question.
    if (students == 0) {
        context.frame.say("No student holds " + area + " data: nothing was changed.");
        return;
    }
    Prompt prompt(context, "Clear " + area);
    prompt.body().note("The " + area + " data of " + counted(students, "student") +
                           " will be erased: referrals, screenings, eligibility dates and models.",
                       Tone::Strong);
    prompt.body().note("Every student becomes Ineligible in " + area +
                       ", with the model N/A. Only a backup brings the data back.");
    if (prompt.askYesToContinue()) {
        // This reaches every student, not just those counted: an area that was blank becomes
        // Ineligible and N/A too.
        pleaseWait(context, [&] { clearArtisticArea(context.store, art); });
    }
}

// The menu that erases an artistic area.
void MassArt4(Context& context, SchoolChoice& schoice) {
    // Clearing knows no school, so the choice shared with the menu's other screen goes back to all
    // schools.
    schoice = allSchools;
    Menu menu{.title = "Clear All Artistic Information Menu",
              .back = "0. Back to Artistic Mass Change Menu",
              .notes = {"*** WARNING - ALL specific Artistic Data will be ERASED ***",
                        "Recommended to do a backup before proceeding"}};
    for (const Art art : allArts) {
        // art is captured by value, since the function runs when the loop is long over.
        const auto clear = [art](Context& chosen) { askToClear(chosen, art); };
        menu.items.push_back({std::to_string(art + 1).append(". ").append(artNames[art]), clear});
    }
    runMenu(context, menu);
}

// The returned function keeps a reference to schoice, so the variable must outlive the menu; it
// does, as a local of the function that calls runMenu().
std::function<void(Context&)> startingOn(SchoolChoice& schoice,
                                         void (*screen)(Context&, SchoolChoice&)) {
    return [&schoice, screen](Context& context) { screen(context, schoice); };
}

constexpr const char* backToResetFields = "0. Back to Reset Fields Menu";

} // namespace

void MassAcad(Context& context) {
    SchoolChoice schoice = allSchools;
    const Menu menu{
        .title = "Academic Mass Update/Change Menu",
        .items =
            {
                {"1. Update Serving Choices", startingOn(schoice, massacad1)},
                {"2. Update GT Strength", startingOn(schoice, massacad2)},
                {"3. Update Review Team", startingOn(schoice, massacad3)},
            },
        .back = backToResetFields,
    };
    runMenu(context, menu);
}

void MassArt(Context& context) {
    SchoolChoice schoice = allSchools;
    const Menu menu{
        .title = "Artistic Mass Update/Change Menu",
        .items =
            {
                {"1. Update Serving Choices", startingOn(schoice, massart1)},
                {"2. *Update GT Model"},
                {"3. *Update Screening Team"},
                {"4. Clear Artistic Data", startingOn(schoice, MassArt4)},
            },
        .back = backToResetFields,
        .notes = {"* - Currently Disabled"},
    };
    runMenu(context, menu);
}

} // namespace zarn

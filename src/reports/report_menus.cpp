/*
 * Runs the academic and the artistic report menus and their selection screens. Each menu owns one
 * ReportChoices, which its screens fill in through references. A screen sets its own starting
 * values, adds its fields, and on the user's request builds a StudentList from the choices and
 * puts it out.
 */
#include "reports/report_menus.h"

#include "records/code_tables.h"
#include "reports/lists.h"
#include "reports/output.h"
#include "reports/selection_screen.h"
#include "ui/menu.h"

namespace zarn {
namespace {

constexpr std::string_view rosterHeading = "Select School, Grade, Status and Category";
constexpr Date earliestReferral{2022, 1, 1};

// A status and a category without a common list end here quietly, with nothing previewed or saved.
void putOutIfAny(Context& context, const std::optional<StudentList>& list, bool excel) {
    if (list) {
        putOut(context, *list, excel);
    }
}

// The academic roster screen. It closes before its list is put out, so that the line of a failure
// stands under the menu.
void selects(Context& context, ReportChoices& choices) {
    SelectionScreen screen(
        context, "Report/Roster Selection Screen               Key:  T=Yes/True    F=No/False",
        choices);
    // Set on each visit, because the did-not-qualify screen keeps an assessment in the same field.
    // The category is left as it was last chosen.
    choices.stchoice = "Gifted";
    screen.body().heading(rosterHeading);
    screen.addRange();
    screen.addPickList("Status", choices.stchoice, shipped::zarnstat);
    screen.addPickList("Category", choices.stgchoice, shipped::zarnserve);
    screen.body().gap();
    screen.body().note("Admin/Testing Date Range if Category contains Assessment", Tone::Hint);
    screen.addDates();
    screen.addPageBreaks();
    screen.addOutputs();
    screen.addWildCard();
    // One list at most comes of each visit; if ask returns false, none is built.
    if (screen.ask()) {
        putOutIfAny(context, repprint(choices), choices.excel);
    }
}

// The academic referral screen.
void selectr(Context& context, ReportChoices& choices) {
    SelectionScreen screen(context, "Academic Referral Selection Screen", choices);
    // The beginning date starts anew on each visit, while this function leaves the ending date
    // alone.
    choices.begdate = earliestReferral;
    screen.body().heading("Academic Referral Selection");
    screen.addRange();
    screen.addDates();
    screen.addPageBreaks();
    screen.addOutputs();
    // The list is built inside the lambda, so each run goes by what the choices hold at that
    // moment.
    screen.runUntilReturn([&] { putOut(context, academicReferrals(choices), choices.excel); });
}

// The did-not-qualify screen.
void selectdd(Context& context, ReportChoices& choices) {
    SelectionScreen screen(context, "DNQ Task Selection         Key:  T=Yes/True    F=No/False",
                           choices);
    // The range belongs to the whole menu, so this grade stays in it for the other screens as
    // well.
    choices.range.ghchoice = 8; // grade 5
    choices.stchoice = "Any";
    screen.body().heading("Select School, Grade(s), and Date(s)");
    screen.addRange();
    screen.addPickList("Assessment", choices.stchoice, shipped::zarnassess);
    screen.addDates("Test Administration Dates - From", "To");
    screen.addOutputs();
    screen.runUntilReturn([&] { putOut(context, didNotQualify(choices), choices.excel); });
}

// The artistic roster screen.
void selectsart(Context& context, ReportChoices& choices) {
    SelectionScreen screen(
        context,
        "Artistic Report/Roster Selection Screen               Key: T=Yes/True  F=No/False",
        choices);
    // "Any" makes inChosenAreas take all four areas; the category then decides which students are
    // listed.
    choices.stchoice = "Any";
    screen.body().heading(rosterHeading);
    screen.addRange();
    screen.addPickList("Status", choices.stchoice, shipped::zarnartstat);
    screen.addPickList("Category", choices.stgchoice, shipped::zarnartserve);
    screen.addPageBreaks();
    screen.addOutputs();
    screen.addWildCard();
    screen.runUntilReturn([&] { putOutIfAny(context, repprintart(choices), choices.excel); });
}

// The artistic referral screen.
void selectrart(Context& context, ReportChoices& choices) {
    SelectionScreen screen(context, "Artistic Referral Selection Screen", choices);
    choices.begdate = earliestReferral;
    // Shares its field with the roster screen's status, so both set it when they open. The
    // category is not read by artisticReferrals and keeps the roster's last choice.
    choices.stchoice = "Any";
    screen.body().heading("Artistic Referral Selection");
    screen.addRange();
    screen.addDates();
    screen.addPickList("Artistic Field", choices.stchoice, shipped::zarnartref);
    screen.addPageBreaks();
    screen.addOutputs();
    screen.runUntilReturn([&] { putOut(context, artisticReferrals(choices), choices.excel); });
}

} // namespace

void reptmenu(Context& context) {
    // Goes with the status "Gifted" that selects sets: the pair is a row of the roster table, so
    // the screen has a list before the user changes either. The choices last as long as this call,
    // so entering the menu again starts afresh.
    ReportChoices choices{.stgchoice = "Gifted Serving Including Moved/Removed Students"};
    const Menu menu{
        .title = "Academic Reports Menu",
        .items =
            {
                {"1. Student Rosters", [&](Context&) { selects(context, choices); }},
                {"2. Referrals", [&](Context&) { selectr(context, choices); }},
                {"3. Did Not Qualify", [&](Context&) { selectdd(context, choices); }},
            },
        .back = "0. Back to Reports Menu",
    };
    runMenu(context, menu);
}

void reptartmenu(Context& context) {
    // Begins with "C", so it asks for one of the two serving states that "Eligible" takes
    // together. The menu items refer to this variable, which has to live until runMenu returns.
    ReportChoices choices{.stgchoice = "Currently Serving"};
    const Menu menu{
        .title = "Artistic Reports Menu",
        .items =
            {
                {"1. Student Rosters", [&](Context&) { selectsart(context, choices); }},
                {"2. Referrals", [&](Context&) { selectrart(context, choices); }},
            },
        .back = "0. Back to Reports Menu",
    };
    runMenu(context, menu);
}

} // namespace zarn

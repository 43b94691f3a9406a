#include "made_up_district.h"
#include "shell/search.h"
#include "trial.h"

namespace zarn {
namespace {

// Times 200 turns at the Student Data screen, each with its refresh, from the middle of the names.
void measureTurns(Trial& trial, const std::function<void(StudentBrowser&, int turn)>& act) {
    StudentBrowser browser(trial.store, {}, trial.store.gtdata.seekName({}, "M").value());
    trial.measure([&] {
        for (int turn = 0; turn < 200; ++turn) {
            act(browser, turn);
            browser.noteComments();
            browser.place();
        }
    });
}

const Work next("Next, 200 times", Limit::steady(), [](Trial& trial) {
    measureTurns(trial, [](StudentBrowser& browser, int) { browser.move(Move::Next); });
});

const Work prior("Prior, 200 times", Limit::steady(), [](Trial& trial) {
    measureTurns(trial, [](StudentBrowser& browser, int) { browser.move(Move::Prior); });
});

// By name and by ID in turn, up to the pick grid's first page.
const Work find("Find, 200 times", Limit::steady(), [](Trial& trial) {
    measureTurns(trial, [&](StudentBrowser& browser, int turn) {
        const Student sought = madeUpStudent(turn * (trial.students / 200));
        const Search outcome = search(
            trial.store, browser, turn % 2 == 0 ? sought.lname.str() : std::to_string(sought.psid));
        StudentPickList list(trial.store, browser);
        const Grid grid = list.grid(outcome.byId);
        const std::size_t match = grid.growAbove();
        const std::size_t below = grid.growBelow();
        for (std::size_t row = 0; row <= std::min<std::size_t>(below, 25); ++row) {
            grid.row(match + row);
        }
    });
});

// The last name, since that also moves the student in the orders.
const Work storing("storing a field, 200 times", Limit::steady(), [](Trial& trial) {
    measureTurns(trial, [](StudentBrowser& browser, int turn) {
        browser.student().lname = madeUpStudent(turn).lname.str() + "-Lee";
        browser.keep();
    });
});

} // namespace
} // namespace zarn

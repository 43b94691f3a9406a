/*
 * Runs the search as a loop: ask for a name or ID, pass the text to search, and on a hit let the
 * user pick from a grid and move the browser there. A miss rings the bell, shows a notice and asks
 * again, and an empty entry ends the loop.
 */
#include "shell/search_screen.h"

#include "shell/search.h"
#include "ui/frame.h"
#include "ui/prompts.h"

#include <QLabel>
#include <QTimer>

namespace zarn {
namespace {

constexpr std::string_view title = "SEARCH for Student";

// Goes away after three seconds, or at any key.
class MissNotice : public Form {
public:
    MissNotice(Context& context, const Search& miss) : Form(context, title) {
        const std::string what = miss.byId ? "StudentID " : "Last Name ";
        body().note(what + miss.sought + " not found", Tone::Warning);
        body().note("Please try searching again!");
        // A key may close the notice first. The timer is tied to this object, so Qt drops the
        // pending call once the notice is destroyed.
        QTimer::singleShot(std::chrono::seconds(3), this, &Form::finish);
    }

protected:
    void keyPressEvent(QKeyEvent*) override { finish(); }
};

std::string askWhom(Context& context) {
    Text<15> entry;
    Prompt prompt(context, title);
    Panel& body = prompt.body();
    body.note("Enter Last Name ", Tone::Strong);
    body.note("or");
    body.note("Enter StudentID", Tone::Strong);
    Entry* line = prompt.entry(entry, {.columns = 24});
    line->setAccessibleName("Last Name or StudentID");
    body.add(line);
    body.note("and/or Press Enter/Return to Exit", Tone::Hint);
    // An unconfirmed prompt gives the same empty string as an empty entry, which ends the loop in
    // lookup.
    return prompt.ask() ? entry.str() : "";
}

} // namespace

void lookup(Context& context, StudentBrowser& browser) {
    for (std::string entry = askWhom(context); !entry.empty(); entry = askWhom(context)) {
        const Search outcome = search(context.store, browser, entry);
        if (outcome.found) {
            StudentPickList list(context.store, browser);
            browser.goTo(list.at(showGrid(context, list.grid(outcome.byId))));
            return;
        }
        context.frame.bell();
        MissNotice(context, outcome).run();
    }
}

} // namespace zarn

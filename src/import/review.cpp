/*
 * Lets the user close the grid before the question appears, so that the answer rests on rows
 * already seen, and stores nothing itself: acting on the answer is left to the caller.
 */
#include "import/review.h"

#include "ui/prompts.h"

namespace zarn {

bool review(Context& context, const Grid& grid, const ReviewLines& lines) {
    showGrid(context, grid);

    Prompt prompt(context, grid.title);
    Panel& body = prompt.body();
    for (const std::string& line : lines.before) {
        body.note(line);
    }
    body.note("Did data appear correctly formatted in listed fields?", Tone::Strong);
    for (const std::string& line : lines.after) {
        body.note(line);
    }
    body.gap();
    body.note("If yes, enter a T for Yes (True) or press enter to Exit");
    return prompt.askToContinue();
}

} // namespace zarn

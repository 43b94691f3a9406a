#include "exchange/left_district.h"

#include "ui/prompts.h"
#include "ui/wait_window.h"

namespace zarn {

void moveToLeftDistrict(Store& store, Date cutOff) {
    store.gtdata.changeAll([&](Student& student) {
        if (student.l_update >= cutOff) {
            return;
        }
        if (student.isGifted() && !student.gtserve.beginsWith("No")) {
            student.gtserve = "Yes-Moved";
        } else {
            placeInLeftDistrict(student);
        }
    });
}

void offerMoveToLeftDistrict(Context& context, Date cutOff, std::string_view answer) {
    Prompt prompt(context, "Move Students to Left District");
    Panel& body = prompt.body();
    body.note("All Student Records before this Date will be Moved to Left District", Tone::Strong);
    body.note("Any Gifted Student Record will be marked Moved and left at current school");
    body.gap();
    // A later cut-off would move the students of the roster just imported too.
    const auto objection =
        refusingCutOffAfter(context.values.today, "move every student to Left District");
    body.row("Date", prompt.entry(cutOff, {.objection = objection}));
    if (prompt.askYes("Continue ", answer)) {
        pleaseWait(context, [&] { moveToLeftDistrict(context.store, cutOff); });
    }
}

} // namespace zarn

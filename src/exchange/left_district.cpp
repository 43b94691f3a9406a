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

namespace {

// Every student was last updated on or before today, so a later cut-off would move them all, those
// of the roster just imported too.
EntryRules::Objection objectionToCutOff(Date today) {
    return [today](const Value& value) {
        return std::get<Date>(value) <= today
                   ? std::string()
                   : "A date after today, " + today.text() +
                         ", would move every student to Left District." + std::string(takeBackHint);
    };
}

} // namespace

void offerMoveToLeftDistrict(Context& context, Date cutOff, std::string_view answer) {
    Prompt prompt(context, "Move Students to Left District");
    Panel& body = prompt.body();
    body.note("All Student Records before this Date will be Moved to Left District", Tone::Strong);
    body.note("Any Gifted Student Record will be marked Moved and left at current school");
    body.gap();
    body.row("Date", prompt.entry(cutOff, {.objection = objectionToCutOff(context.values.today)}));
    if (prompt.askYes("Continue ", answer)) {
        pleaseWait(context, [&] { moveToLeftDistrict(context.store, cutOff); });
    }
}

} // namespace zarn

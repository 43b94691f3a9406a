/*
 * Gives a form the rows for choosing a school and a span of grades, and tells in words why a
 * choice of grades or dates can match nobody.
 */
#include "ui/range_pickers.h"

#include "records/code_tables.h"
#include "ui/form.h"

namespace zarn {

void addRangePickers(Form& form, Range& range, const std::vector<School>& schools) {
    Row items;
    for (const School& school : schools) {
        items.push_back(school.pickerText());
    }
    form.body().row("School", form.pickList(range.schoice, items));
    form.body().row("Low Grade", form.pickList(range.glchoice, shippedItems(shipped::grade)));
    form.body().row("High Grade", form.pickList(range.ghchoice, shippedItems(shipped::grade)));
}

std::string objectionToRange(const Range& range, std::optional<Period> dates) {
    // Grades are checked first, so if both are wrong the user is told of the grades.
    if (range.isInverted()) {
        return "The High Grade is below the Low Grade, so no student can be chosen.";
    }
    // Equal dates pass, as a period of one day, and so do two empty ones. An empty Ending Date is
    // therefore refused only when the Beginning Date is filled in.
    if (dates && dates->first > dates->last) {
        // An empty date comes before every day.
        return dates->last.empty()
                   ? "An empty Ending Date comes before every Beginning Date, so no student can be "
                     "chosen."
                   : "The Beginning Date is after the Ending Date, so no student can be chosen.";
    }
    return {};
}

} // namespace zarn

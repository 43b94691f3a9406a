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

} // namespace zarn

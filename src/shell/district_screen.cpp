#include "shell/district_screen.h"

#include "store/store.h"
#include "ui/form.h"

#include <QLabel>

namespace zarn {

void distscrn(Context& context) {
    District record = context.store.district().value_or(District{});
    record.dis_coord = trimmed(record.dis_coord);
    record.dis_fax = trimmed(record.dis_fax);

    Form form(context, "District Name, ID, & Form A Year");
    Panel& body = form.body();
    body.row("School District", form.entry(record.dis_name, {.columns = 44}));
    body.row("District ID",
             {form.entry(record.dis_num, {.columns = 6}), makeLabel("(XX-XX)", Tone::Hint)});
    body.row("Form A Year", {form.entry(record.aform, {.columns = 6}),
                             makeLabel("(Year newly identified reported on Form A)", Tone::Hint)});
    body.gap();
    body.note("SDE Form A abbreviation : " + record.dis_fax.str());
    form.closeButton("Return", {.enter = true});
    form.run();

    record.dis_num = normalisedDistrictNumber(record.dis_num);
    context.store.saveDistrict(record);
    context.values.adopt(record);
}

} // namespace zarn

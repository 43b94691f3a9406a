#include "shell/district_screen.h"

#include "records/reporting_year.h"
#include "store/store.h"
#include "ui/form.h"

#include <QLabel>

namespace zarn {
namespace {

// ReIndex begins each school code with the number, and the year is stamped on every student
// newly identified, so neither may be a slip. Gives the entry to put right, and why; none if
// Return can store the record.
std::pair<Entry*, std::string> refusal(const District& record, Entry* number, Entry* year) {
    if (!isDistrictNumber(normalisedDistrictNumber(record.dis_num))) {
        return {number, "The District ID \"" + std::string(trimmed(record.dis_num)) +
                            "\" is not two digits, a hyphen and two digits, such as 40-12. Only "
                            "XX-XX may stay until the district is set."};
    }
    if (record.aform < 1000) {
        return {year, "The Form A year has four digits, such as " +
                          std::to_string(reporting_year::formAYear) + "."};
    }
    return {};
}

} // namespace

void distscrn(Context& context) {
    District record = context.store.district().value_or(District{});
    record.dis_coord = trimmed(record.dis_coord);
    record.dis_fax = trimmed(record.dis_fax);

    Form form(context, "District Name, ID, & Form A Year");
    Entry* name = form.entry(record.dis_name, {.columns = 44});
    Entry* number = form.entry(record.dis_num, {.columns = 6});
    Entry* year = form.entry(record.aform, {.columns = 6});
    Panel& body = form.body();
    body.row("School District", name);
    body.row("District ID", {number, makeLabel("(XX-XX)", Tone::Hint)});
    body.row("Form A Year",
             {year, makeLabel("(Year newly identified reported on Form A)", Tone::Hint)});
    body.gap();
    body.note("SDE Form A abbreviation : " + record.dis_fax.str());
    form.button("Return",
                [&] {
                    if (const auto [wrong, objection] = refusal(record, number, year); wrong) {
                        wrong->setFocus(Qt::TabFocusReason);
                        wrong->selectAll();
                        form.say(objection);
                    } else {
                        form.finish();
                    }
                },
                {.enter = true});
    form.run();

    // The close box stores as Return does, but never what Return refuses.
    if (const auto [wrong, objection] = refusal(record, number, year); wrong) {
        throw Failure(objection);
    }
    record.dis_num = normalisedDistrictNumber(record.dis_num);
    context.store.saveDistrict(record);
    context.values.adopt(record);
}

} // namespace zarn

#include "shell/district_screen.h"

#include "records/reporting_year.h"
#include "store/store.h"
#include "ui/form.h"

#include <QLabel>

#include <algorithm>

namespace zarn {
namespace {

// ReIndex begins each school code with the number, and the year is stamped on every student
// newly identified, so neither may be a slip, nor missing. Each says why it can't be stored;
// nothing if it can. A year typed is read by its field's reader before it is stored.
std::string numberObjection(const District& record) {
    if (isDistrictNumber(normalisedDistrictNumber(record.dis_num))) {
        return {};
    }
    return "The District ID \"" + std::string(trimmed(record.dis_num)) +
           "\" is not two digits, a hyphen and two digits, such as 40-12. Only XX-XX may stay "
           "until the district is set.";
}

std::string yearObjection(const District& record) {
    if (record.aform >= 1000) {
        return {};
    }
    return "The Form A year has four digits, such as " + std::to_string(reporting_year::formAYear) +
           ".";
}

} // namespace

void distscrn(Context& context) {
    const District before = context.store.district().value_or(District{});
    District record = before;
    record.dis_coord = trimmed(record.dis_coord);
    record.dis_fax = trimmed(record.dis_fax);

    Form form(context, "District Name, ID, & Form A Year");
    // The Form A year is read as the student's Form A year is, and as every file's year is.
    form.readWith([&record, fields = District::fields()](
                      const FieldRef& field, std::string_view typed, std::string_view label) {
        const auto listed = std::ranges::find_if(
            fields, [&](const Field<District>& each) { return each.in(record) == field; });
        return listed == fields.end() ? std::nullopt
                                      : std::optional(readTyped(*listed, typed, label));
    });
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
                    for (const auto& [objection, entry] :
                         {std::pair(numberObjection(record), number),
                          std::pair(yearObjection(record), year)}) {
                        if (!objection.empty()) {
                            entry->setFocus(Qt::TabFocusReason);
                            entry->selectAll();
                            form.say(objection);
                            return;
                        }
                    }
                    form.finish();
                },
                {.enter = true});
    form.run();

    // The close box stores as Return does, but where Return would refuse the number or the year,
    // the one stored before stays.
    Row kept;
    if (std::string objection = numberObjection(record); !objection.empty()) {
        record.dis_num = before.dis_num;
        kept.push_back(objection + " The District ID stays " + before.dis_num.str() + ".");
    }
    if (std::string objection = yearObjection(record); !objection.empty()) {
        record.aform = before.aform;
        kept.push_back(objection + " The Form A year stays " +
                       std::to_string(std::int64_t{before.aform}) + ".");
    }
    record.dis_num = normalisedDistrictNumber(record.dis_num);
    context.store.saveDistrict(record);
    context.values.adopt(record);
    if (!kept.empty()) {
        throw Failure(join(kept, " "), "The rest was stored.");
    }
}

} // namespace zarn

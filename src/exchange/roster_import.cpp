#include "exchange/roster_import.h"

#include "core/code_page.h"
#include "exchange/left_district.h"
#include "exchange/roster_update.h"
#include "import/review.h"
#include "ui/file_dialogs.h"
#include "ui/frame.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

constexpr std::string_view title =
    "View PowerSchool Demographic Data - Check Data Alignment - Press ESC or Ctrl+W to exit";

constexpr std::string_view districtReviewingEveryField = "98-52";

Fields<RosterRow> reviewColumns(Separator form, const DistrictNumber& disnum) {
    const bool isTab = form == Separator::Tab;
    if (isTab && disnum == districtReviewingEveryField) {
        return RosterRow::fields();
    }
    const RosterRow r;
    FieldLister add(r);
    add(isTab ? "Stud ID" : "PowerSchoolID", r.psid);
    add("State ID", r.stateid);
    add("Last Name", r.lname);
    add("First Name", r.fname);
    add("Grade", r.grade);
    add("School", r.sch_code);
    add("Birthdate", r.dob);
    add("Gender", r.gender);
    add("Ethnicity", r.ec);
    add("Lunch", r.lunch);
    if (isTab) {
        add("Teacher", r.teacher);
    }
    return add.fields;
}

bool isApproved(Context& context, const Roster& roster) {
    const LoadedRows rows = pleaseWait(context, [&] { return inReviewOrder(roster); });
    const Grid grid = reviewGrid(title, rows, reviewColumns(roster.form, context.values.disnum));
    ReviewLines lines;
    if (roster.form == Separator::Tab) {
        lines.after = {"Did end of alphabet last names appear?"};
    }
    return review(context, grid, lines);
}

std::string passedOverNotice(std::size_t rows) {
    if (rows == 0) {
        return {};
    }
    return (rows == 1 ? "1 row was" : std::to_string(rows) + " rows were") +
           " passed over because the PowerSchool ID has more than 12 digits.";
}

void importRoster(Context& context, Separator form) {
    if (!testdate(context)) {
        return;
    }
    const Date dateOfData = context.values.tstname_d;
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    const Roster roster = pleaseWait(context, [&] { return loadRoster(*file, form, dateOfData); });
    if (!isApproved(context, roster)) {
        return;
    }
    const std::string notice = passedOverNotice(
        pleaseWait(context, [&] { return applyRoster(context.store, context.values, roster); }));
    if (roster.rows.empty()) {
        return;
    }
    try {
        offerMoveToLeftDistrict(context, dateOfData, "Y");
    } catch (const Failure& failure) {
        const std::string outcome = "The roster was imported, but no student was moved. " + notice;
        throw failure.withOutcome(std::string(trimmed(outcome)));
    }
    context.frame.say(notice); // any earlier, the prompt would cover half of it
}

} // namespace

void pszarn01(Context& context) {
    importRoster(context, Separator::Tab);
}

void sasistateidcomma(Context& context) {
    importRoster(context, Separator::Comma);
}

LoadedRows<RosterRow> inReviewOrder(const Roster& roster) {
    if (roster.form == Separator::Comma) {
        return roster.rows;
    }
    return roster.rows.sortedBy(
        [](const RosterRow& row) { return std::pair(upper(row.lname), upper(row.fname)); });
}

} // namespace zarn

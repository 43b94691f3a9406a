/*
 * Takes a roster of either form from the date of data to the move to Left District; both entry
 * points share `importRoster` and differ in the separator they pass. Stopping at the date, the
 * file dialog or the review ends the import before `applyRoster`, the first step here that writes
 * students. The roster that was reviewed is the one applied, though the review lists it in an
 * order of its own. The move comes last, once the update is done.
 */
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
    // A short list: the update also stores cells that it leaves out, such as the address, phone
    // and guardians.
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
    // Only this copy is sorted. `applyRoster` needs the file's order, in which a later row of a
    // student overwrites an earlier one.
    const LoadedRows rows = pleaseWait(context, [&] { return inReviewOrder(roster); });
    const Grid grid = reviewGrid(title, rows, reviewColumns(roster.form, context.values.disnum));
    ReviewLines lines;
    if (roster.form == Separator::Tab) {
        lines.after = {"Did end of alphabet last names appear?"};
    }
    return review(context, grid, lines);
}

// A student whom an unread row names is in the file, but was not updated: the move would take
// them too.
std::string unreadRowsNotice(const Path& file, std::vector<std::size_t> lines) {
    std::ranges::sort(lines);
    constexpr std::size_t mostShown = 5;
    // Six lines are listed in full; of seven, four are listed and "and 3 more" follows, so the
    // remainder is never below 3.
    const std::size_t shown = lines.size() > mostShown + 1 ? mostShown - 1 : lines.size();
    std::string list;
    for (std::size_t i = 0; i < shown; ++i) {
        list += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
    }
    if (shown < lines.size()) {
        list += " and " + std::to_string(lines.size() - shown) + " more";
    }
    const bool isOne = lines.size() == 1;
    return "No student was moved to Left District: " +
           (isOne ? std::string("1 row") : std::to_string(lines.size()) + " rows") + " of " +
           pathText(file.filename()) + " could not be read or taken (line" + (isOne ? " " : "s ") +
           list + "). Mend the file and import it again.";
}

void importRoster(Context& context, Separator form, const FileItems& items) {
    if (!testdate(context)) {
        return;
    }
    const Date dateOfData = context.values.tstname_d;
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    const std::vector<School> schools = context.store.school.all();
    const Roster roster = pleaseWait(context, [&] {
        Roster loaded = loadRoster(*file, form, dateOfData, context.values.today,
                                   {schools, context.values.disnum}, items);
        holdBackSharedIds(context.store.gtdata, loaded);
        return loaded;
    });
    if (!isApproved(context, roster)) {
        return;
    }
    std::vector<std::size_t> unread;
    pleaseWait(context, [&] { applyRoster(context.store, context.values, roster, &unread); });
    // An empty roster still has to pass through `applyRoster`, which then only sets `check1`.
    // Without rows nothing tells who has left, so no move is offered.
    if (roster.rows.empty()) {
        return;
    }
    // `unread` already has the held-back rows that reached nobody. The load's unread rows are
    // added behind them, which is why the notice sorts the lines.
    for (std::size_t i = 0; i < roster.rows.unreadCount(); ++i) {
        unread.push_back(roster.rows.loadedUnread(i).line);
    }
    if (!unread.empty()) {
        context.frame.say(unreadRowsNotice(*file, unread));
        return;
    }
    std::string moved;
    // The update is finished by now and stays, whatever becomes of the move, so the failure has to
    // say so.
    try {
        moved = offerMoveToLeftDistrict(context, dateOfData, "Y", pathText(file->filename()));
    } catch (const Failure& failure) {
        throw failure.withOutcome("The roster was imported, but no student was moved.");
    }
    // Any earlier, the prompt would cover half of it.
    context.frame.say(moved);
}

} // namespace

void pszarn01(Context& context, const FileItems& items) {
    importRoster(context, Separator::Tab, items);
}

void sasistateidcomma(Context& context, const FileItems& items) {
    importRoster(context, Separator::Comma, items);
}

LoadedRows<RosterRow> inReviewOrder(const Roster& roster) {
    if (roster.form == Separator::Comma) {
        return roster.rows;
    }
    // Compared as they stand, "adams" would sort after "Zorn" and spoil the look at the alphabet's
    // end.
    return roster.rows.sortedBy(
        [](const RosterRow& row) { return std::pair(upper(row.lname), upper(row.fname)); });
}

} // namespace zarn

/*
 * Takes one import from its preset dates to its report, with the importer's family supplying what
 * differs between kinds of file. A single Batch carries the loaded rows through review, commit,
 * finish and report, so each step sees what the earlier ones left in it. The user's answer to the
 * review decides which of the later steps run.
 */
#include "import/importer.h"

#include "import/batch.h"
#include "import/date_screen.h"
#include "ui/file_dialogs.h"
#include "ui/frame.h"
#include "ui/message_line.h"
#include "ui/wait_window.h"

#include <algorithm>

namespace zarn {
namespace {

// The cells that the row was read without: another ID than its key, or a cell beside its result.
std::string unreadCells(const ImportRow& row) {
    // A cell titled Grade that held "x" becomes Grade "x": and its reason; a cell without a title
    // starts at the quote.
    Row cells;
    for (const UnreadCell& cell : row.unread) {
        const std::string title = cell.title.empty() ? "" : std::string(cell.title) + " ";
        cells.push_back(title + "\"" + cell.text + "\": " + std::string(cell.reason));
    }
    return join(cells, "; ");
}

bool reviewRows(Context& context, Batch& batch) {
    const Importer& importer = batch.importer;
    std::vector<ImportRow*> rows = importer.family.order == RowOrder::ByKey
                                       ? batch.rowsBy(importer.key)
                                       : batch.rowsAsLoaded();
    // Only pointers are dropped here, so a hidden row leaves the grid but not the batch.
    std::erase_if(rows, [](const ImportRow* row) { return row->hidden; });

    Grid grid{.title = std::string(reviewTitle), .rowCount = rows.size()};
    std::vector<RowMember> members;
    for (const ReviewColumn& column : importer.family.columns) {
        // A column without a key of its own is compared with the importer's key itself, and so is
        // always shown.
        if (column.onlyFor.value_or(importer.key) == importer.key) {
            grid.columns.push_back({std::string(column.heading), column.width});
            members.push_back(column.member);
        }
    }
    // Decides both the heading and the extra cell below, so that each row has as many cells as the
    // grid has columns.
    const bool showsUnread =
        std::ranges::any_of(rows, [](const ImportRow* row) { return !row->unread.empty(); });
    if (showsUnread) {
        grid.columns.push_back({"Not read", 40});
    }
    // Refers to this function's own `rows` and `members`, so the grid must not be used after it
    // returns.
    grid.row = [&](std::size_t index) {
        Row cells;
        for (const RowMember member : members) {
            cells.push_back(textOf(*rows[index], member));
        }
        if (showsUnread) {
            cells.push_back(unreadCells(*rows[index]));
        }
        return cells;
    };
    return review(context, grid, importer.family.lines);
}

// A failure here must not keep the not-found list from the user: there is no other way to it.
void finish(Context& context, Batch& batch, bool confirmed) {
    context.frame.line().attempt(
        [&] { pleaseWait(context, [&] { batch.importer.family.finish(batch, confirmed); }); });
}

} // namespace

// Both ID columns are listed, each tied to its key, and the review then shows just the importer's.
std::vector<ReviewColumn> keyAndNames(const std::vector<ReviewColumn>& further,
                                      std::string_view psidHeading) {
    std::vector<ReviewColumn> columns{{"State ID", &ImportRow::stateid, 15, Key::StateId},
                                      {psidHeading, &ImportRow::psid, 15, Key::PowerSchoolId},
                                      {"Last Name", &ImportRow::lname, 20},
                                      {"First Name", &ImportRow::fname, 16}};
    columns.insert(columns.end(), further.begin(), further.end());
    return columns;
}

bool isGradeTwoOrAbove(ImportRow& row, const Importer&) {
    return gradeValue(row.grade) >= 2;
}

void Importer::operator()(Context& context) const {
    presetDates(context.values, dates);
    if (asksForDates() && !askForDates(context, *this)) {
        return;
    }
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    Batch batch =
        pleaseWait(context, [&] { return loadBatch(*this, *file, context.store, context.values); });

    // A refused review skips the commit and the report, but not the family's `finish`.
    const bool confirmed = reviewRows(context, batch);
    if (confirmed && family.apply) {
        pleaseWait(context, [&] { commitBatch(batch); });
    }
    if (family.finish) {
        finish(context, batch, confirmed);
    }
    if (confirmed && family.report) {
        family.report(context, batch);
    }
}

} // namespace zarn

/*
 * Runs four imports of student files for the menu. Three of them share importSpecialFile and
 * differ there only by the SpecialFile that they hand it; their rows are loaded, reviewed and then
 * applied. The AP import goes straight from the chosen file to the store and reports afterwards
 * what it passed over.
 */
#include "exchange/special_imports.h"

#include "exchange/special_files.h"
#include "import/review.h"
#include "ui/file_dialogs.h"
#include "ui/frame.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

void importSpecialFile(Context& context, const SpecialFile& kind, const FileItems& items) {
    // A kind that does not ask for a date never opens this prompt. A refused prompt ends the
    // import before a file is chosen.
    if (kind.asksForDate && !testdate(context)) {
        return;
    }
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    // The rows are read once, and the same rows are reviewed and applied, so the file is not read
    // again after the user has agreed to what was shown.
    const LoadedRows rows = pleaseWait(
        context, [&] { return loadSpecialFile(kind, *file, context.values.today, items); });
    if (rows.empty() && !kind.reviewsWhenEmpty) {
        return;
    }
    if (review(context, reviewGrid(kind.title, rows, kind.shown))) {
        pleaseWait(context, [&] { applySpecialFile(context.store, context.values, kind, rows); });
    }
}

std::string rowsWere(std::size_t rows) {
    return rows == 1 ? "1 row was" : std::to_string(rows) + " rows were";
}

// The import has no review, so the line under the menu counts the rows that it passed over.
std::string apNotice(const ApRowsPassedOver& passedOver) {
    // Stays empty when both counts are zero, which apstatusps takes as nothing to say. With 1 row
    // without an ID and 2 beyond the layout, it holds "1 row was passed over ...", a space, and "2
    // rows were passed over because they hold ...".
    std::string notice;
    if (passedOver.withoutId != 0) {
        notice = rowsWere(passedOver.withoutId) +
                 " passed over because the PowerSchool ID cell holds no ID.";
    }
    if (passedOver.beyondLayout != 0) {
        const bool isOne = passedOver.beyondLayout == 1;
        notice += (notice.empty() ? "" : " ") + rowsWere(passedOver.beyondLayout) +
                  " passed over because " + (isOne ? "it holds" : "they hold") +
                  " more cells than the file's two columns (line " +
                  std::to_string(passedOver.firstLine) + ": " + passedOver.firstReason + ").";
    }
    return notice;
}

} // namespace

void apstatusps(Context& context) {
    if (const std::optional<Path> file = chooseFileToOpen(context)) {
        const ApRowsPassedOver passedOver =
            pleaseWait(context, [&] { return applyApCourses(context.store, *file); });
        if (const std::string notice = apNotice(passedOver); !notice.empty()) {
            context.frame.say(notice);
        }
    }
}

void arexceld2(Context& context, const FileItems& items) {
    importSpecialFile(context, referralFile(), items);
}

void wildcardimport(Context& context, const FileItems& items) {
    importSpecialFile(context, wildCardFile(), items);
}

void brannock(Context& context, const FileItems& items) {
    importSpecialFile(context, brannockFile(), items);
}

} // namespace zarn

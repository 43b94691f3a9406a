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
    if (kind.asksForDate && !testdate(context)) {
        return;
    }
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    const LoadedRows rows =
        pleaseWait(context, [&] { return loadSpecialFile(kind, *file, items); });
    if (rows.empty() && !kind.reviewsWhenEmpty) {
        return;
    }
    if (review(context, reviewGrid(kind.title, rows, kind.shown))) {
        pleaseWait(context, [&] { applySpecialFile(context.store, context.values, kind, rows); });
    }
}

} // namespace

void apstatusps(Context& context) {
    if (const std::optional<Path> file = chooseFileToOpen(context)) {
        const std::size_t unread =
            pleaseWait(context, [&] { return applyApCourses(context.store, *file); });
        if (unread != 0) {
            context.frame.say((unread == 1 ? "1 row was" : std::to_string(unread) + " rows were") +
                              " passed over because the PowerSchool ID cell holds no ID.");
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

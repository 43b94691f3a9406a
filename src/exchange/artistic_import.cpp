/*
 * Offers the artistic imports as a menu and carries out the one chosen. A text import for one area
 * loads the file, shows its rows for review and writes them only if the review is accepted; the
 * copy from a backup works out its changes first, asks, and then writes just those. Both hold the
 * loaded result in a constant, so that what the user agreed to is what reaches the store. Leaving
 * the file dialog without a file ends either import with nothing changed.
 */
#include "exchange/artistic_import.h"

#include "exchange/artistic_data.h"
#include "import/not_found.h"
#include "import/review.h"
#include "ui/file_dialogs.h"
#include "ui/frame.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

// Lists seven of the row's twelve fields for the review. The referrer's kind and name and the
// three ratings are not shown, though they stay in the loaded rows that are applied afterwards.
Fields<ArtisticRow> reviewColumns() {
    const ArtisticRow r;
    FieldLister add(r);
    add("Student ID", r.id);
    add("Last Name", r.sln);
    add("First Name", r.sfn);
    add(" Referred ", r.artref);
    add(" Screened ", r.artscrn);
    add(" Eligible ", r.artelig);
    add("  Served  ", r.artsrvd);
    return add.fields;
}

/// The text import of one area.
template <Art Area>
void ArtsImportT(Context& context, const FileItems& items) {
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    const LoadedRows rows =
        pleaseWait(context, [&] { return loadArtisticFile(*file, context.values.today, items); });
    if (review(context, reviewGrid(reviewTitle, rows, reviewColumns()))) {
        pleaseWait(context, [&] { applyArtisticFile(context.store, Area, rows); });
        // Comes after the rows are applied, because applying them is what refills `notfnd`.
        notfndart(context, {artNames[Area], "File: " + pathText(file->filename())});
    }
}

// The areas that the copy changes, with their students: "17 in Music, 2 in Visual Arts".
std::string areasOf(const ArtsCopy& copy) {
    // A student changed in two areas counts in both, so these numbers can add up to more than the
    // number of students in the question. No changed area gives an empty text, but the caller has
    // returned by then.
    std::string areas;
    for (const Art art : allArts) {
        if (const std::size_t students = copy.byArea[art]; students > 0) {
            areas +=
                (areas.empty() ? "" : ", ") + std::to_string(students) + " in " + artNames[art];
        }
    }
    return areas;
}

/// The copy of all areas from a backup, without a review: it says how many students it would
/// change, in which areas, and asks.
void ArtsImportDBF(Context& context) {
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    const ArtsCopy copy = pleaseWait(
        context, [&] { return artsInBackup(context.store, *file, context.values.today); },
        "Please wait ..... this could take some time in bigger districts");
    const std::string name = pathText(file->filename());
    if (copy.students.empty()) {
        context.frame.say(name + " would change no student's artistic data: nothing was changed.");
        return;
    }
    Prompt prompt(context, "All Arts Info via DBF Backup");
    prompt.body().note("The artistic data of " + counted(copy.students.size(), "student") +
                           " will be overwritten from " + name + ": " + areasOf(copy) + ".",
                       Tone::Strong);
    prompt.body().note("Each referral, screening and eligibility that the backup dates after "
                       "01/01/2000 replaces the student's own. Only a backup brings them back.");
    if (prompt.askYesToContinue()) {
        pleaseWait(context, [&] { copyArtsFromBackup(context.store, copy); });
    }
}

} // namespace

void artimport(Context& context, const FileItems& items) {
    // Turns an import that needs `items` into an action that takes only the context. The action
    // keeps a reference to `items`, which holds because the menu is run before this function
    // returns.
    const auto areaOf = [&items](void (*import)(Context&, const FileItems&)) {
        return [import, &items](Context& chosenIn) { import(chosenIn, items); };
    };
    const Menu menu{
        .title = "Import Artistic Files",
        .items =
            {
                {"1. Dance", areaOf(ArtsImportT<Dance>)},
                {"2. Drama", areaOf(ArtsImportT<Drama>)},
                {"3. Music", areaOf(ArtsImportT<Music>)},
                {"4. Visual Arts", areaOf(ArtsImportT<VisualArts>)},
                {"5. All Arts Info via DBF Backup", ArtsImportDBF},
            },
        .back = "0. Return to Import/Export Menu",
        .notes = {"1-4 Text Tab Delimited format ONLY",
                  "The Excel file with its format and structure is found on the Z.A.R.N. website. "
                  "Do not change columns.",
                  "Same format/structure as Excel file, MUST save as Text (Tab Delimited) (*.txt)",
                  "Excel import is NO LONGER available."},
        .ringsBell = false,
    };
    runMenu(context, menu);
}

} // namespace zarn

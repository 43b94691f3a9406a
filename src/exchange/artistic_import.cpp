#include "exchange/artistic_import.h"

#include "exchange/artistic_data.h"
#include "import/not_found.h"
#include "import/review.h"
#include "ui/file_dialogs.h"
#include "ui/menu.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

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
        notfndart(context, {artNames[Area], "File: " + pathText(file->filename())});
    }
}

/// The copy of all areas from a backup, without a review.
void ArtsImportDBF(Context& context) {
    if (const std::optional<Path> file = chooseFileToOpen(context)) {
        pleaseWait(
            context, [&] { copyArtsFromBackup(context.store, *file); },
            "Please wait ..... this could take some time in bigger districts");
    }
}

} // namespace

void artimport(Context& context, const FileItems& items) {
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

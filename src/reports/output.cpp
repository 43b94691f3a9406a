/*
 * Takes a list from selection to preview, profiles and workbook. The students are selected once,
 * and the same IDs go to the profiles and the workbook, so that all outputs agree.
 */
#include "reports/output.h"

#include "ui/file_dialogs.h"
#include "ui/preview.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

template <class Work>
auto workOn(Context& context, const StudentList& list, const Work& work) {
    return list.showsWaitWindow ? pleaseWait(context, work) : work();
}

void saveWorkbook(Context& context, const StudentList& list, const std::vector<RecordId>& ids) {
    const ListWorkbook& workbook = list.workbook;
    // The file is chosen before workOn starts, so the wait window covers the writing but not the
    // dialog.
    if (const std::optional<Path> file =
            chooseFileToSave(context, "Output File:", workbook.outname, workbook.extension)) {
        workOn(context, list, [&] { writeWorkbook(context.store, ids, workbook.columns, *file); });
    }
}

} // namespace

void putOut(Context& context, const StudentList& list, bool excel) {
    const std::optional<ListedStudents> students =
        workOn(context, list, [&] { return selectStudents(context.store, context.values, list); });
    // Without a selection nothing is previewed or saved.
    if (!students) {
        return;
    }
    // A list whose workbook comes first asks for the file before the preview; the two tests
    // exclude each other, so it is saved once at most.
    if (excel && list.workbook.comesFirst) {
        saveWorkbook(context, list, students->ids);
    }
    showPreview(context, students->pages);
    if (context.values.profile) {
        showPreview(context, list.profileForm(context.store, context.values, students->ids));
    }
    if (excel && !list.workbook.comesFirst) {
        saveWorkbook(context, list, students->ids);
    }
}

} // namespace zarn

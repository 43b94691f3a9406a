#include "reports/output.h"

#include "ui/file_dialogs.h"
#include "ui/preview.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

void saveWorkbook(Context& context, const ListWorkbook& workbook,
                  const std::vector<RecordId>& ids) {
    if (const std::optional<Path> file =
            chooseFileToSave(context, "Output File:", workbook.outname, workbook.extension)) {
        pleaseWait(context, [&] { writeWorkbook(context.store, ids, workbook.columns, *file); });
    }
}

} // namespace

void putOut(Context& context, const StudentList& list, bool excel) {
    const auto select = [&] { return selectStudents(context.store, context.values, list); };
    const std::optional<ListedStudents> students =
        list.showsWaitWindow ? pleaseWait(context, select) : select();
    if (!students) {
        return;
    }
    if (excel && list.workbook.comesFirst) {
        saveWorkbook(context, list.workbook, students->ids);
    }
    showPreview(context, students->pages);
    if (context.values.profile) {
        showPreview(context, list.profileForm(context.store, context.values, students->ids));
    }
    if (excel && !list.workbook.comesFirst) {
        saveWorkbook(context, list.workbook, students->ids);
    }
}

} // namespace zarn

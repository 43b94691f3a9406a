/*
 * Runs the menu that writes the students to a backup file and brings them back from one. Each
 * action asks for its file first and does nothing when none is chosen, and the work on the file
 * runs under a wait window. A restore from a backup shows the file's students in a grid and then
 * asks, while the CSV restore starts as soon as its file is chosen.
 */
#include "maintenance/backup_menu.h"

#include "maintenance/restore.h"
#include "maintenance/student_file.h"
#include "ui/file_dialogs.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

// Backup Data.
void maint_bk(Context& context) {
    // One date serves both the suggested name and the file that is written.
    const Date today = context.values.today;
    if (const auto file =
            chooseFileToSave(context, "Backup File:", "BK" + today.compact(), "dbf")) {
        pleaseWait(context,
                   [&] { writeStudentFile(context.store, StudentFile::Backup, *file, today); });
    }
}

void showBackup(Context& context, const Path& file) {
    // The whole list is read before the grid opens, and the row function below refers to it, so it
    // has to outlive the grid.
    const std::vector<BackedUpStudent> list =
        pleaseWait(context, [&] { return listBackup(context.store, file, context.values.today); });
    const auto row = [&](std::size_t place) {
        const BackedUpStudent& student = list[place];
        return Row{std::to_string(student.stateid),
                   student.lname,
                   student.fname,
                   student.grade.str(),
                   student.gender.str(),
                   student.l_update.text()};
    };
    showGrid(context, {.title = "Restore Backup - Press ESC or Ctrl+W to exit",
                       .columns = {{"   State ID   ", 12},
                                   {"    Last Name    ", 24},
                                   {"   First Name   ", 20},
                                   {"Grade", 2},
                                   {"Gender", 1},
                                   {" Last Update ", 11}},
                       .rowCount = list.size(),
                       .row = row});
}

// Restore From Backup.
void mant_re(Context& context) {
    const std::optional<Path> file = chooseFileToOpen(context);
    if (!file) {
        return;
    }
    // Only shows the file: closing the grid restores nothing, and the question below still has to
    // be answered.
    showBackup(context, *file);

    Prompt prompt(context, "Restore Backup");
    prompt.body().heading("Do you wish to restore this backup?");
    prompt.body().note(
        "If yes, enter a T or Y for Yes (True) or Press enter to Exit and not restore");
    if (prompt.askToContinue()) {
        // Works from the path and not from the list that was shown, so the file must still be in
        // its place when the answer comes.
        pleaseWait(context, [&] { restoreBackup(context.store, *file, context.values.today); });
    }
}

void restoreFromCsv(Context& context) {
    if (const std::optional<Path> file = chooseFileToOpen(context)) {
        pleaseWait(context, [&] { restoreCsv(context.store, *file, context.values.today); });
    }
}

} // namespace

void BackupRestore(Context& context) {
    const Menu menu{
        .title = "Backup and Restore Menu",
        .items =
            {
                {"1. Backup Data", maint_bk},
                {"2. Restore From Backup", mant_re},
                {"3. Restore from ZARN CSV Backup", restoreFromCsv},
            },
        .back = "0. Back to Maintenance Menu",
        .notes = {"*** Restore only works with V9 backups or newer ***"},
    };
    runMenu(context, menu);
}

} // namespace zarn

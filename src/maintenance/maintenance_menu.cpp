/*
 * Shows the Maintenance Menu and hands the shared Context to whichever entry is picked. Entries
 * that need nothing but the Context are named directly in the table; the three wrappers here
 * supply the store, the values, a date or a file to functions that take more.
 */
#include "maintenance/maintenance_menu.h"

#include "exchange/left_district.h"
#include "maintenance/backup_menu.h"
#include "maintenance/end_of_year.h"
#include "maintenance/grids.h"
#include "maintenance/student_file.h"
#include "maintenance/tools_menu.h"
#include "shell/district_screen.h"
#include "shell/school_screen.h"
#include "status/reindex.h"
#include "ui/file_dialogs.h"
#include "ui/frame.h"
#include "ui/menu.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

void reindex(Context& context) {
    pleaseWait(context, [&] { maint_ri(context.store, context.values); });
}

// Move Students to Left District.
void MOVSTUD(Context& context) {
    // The date handed over is two years before today, and the text that the offer returns is what
    // the frame shows.
    context.frame.say(offerMoveToLeftDistrict(context, context.values.today.yearsBack(2), "N"));
}

// The view copy.
void Vgtdata(Context& context) {
    // The file is chosen before the wait window opens; where none is chosen, nothing is written.
    if (const auto file = chooseFileToSave(context, "ZARN View:", "VZARN", "dbf")) {
        pleaseWait(context, [&] {
            writeStudentFile(context.store, StudentFile::View, *file, context.values.today);
        });
    }
}

} // namespace

void mantmenu(Context& context) {
    const Menu menu{
        .title = "Maintenance Menu",
        .items =
            {
                {"1. Backup or Restore", BackupRestore},
                {"2. ReIndex", reindex},
                {"3. End of Year", eoy},
                {"4. Schools/BEDS Coding", setUpSchools},
                {"5. ZARN Setup", distscrn},
                {"6. Move Students to Left District", MOVSTUD},
                {"7. Tools", DELTOOLS},
                {"8. View Import Dates", viewImportDates},
                {"9. Create View ZARN Data", Vgtdata},
            },
    };
    runMenu(context, menu);
}

} // namespace zarn

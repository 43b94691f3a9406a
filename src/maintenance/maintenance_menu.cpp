#include "maintenance/maintenance_menu.h"

#include "status/reindex.h"
#include "ui/menu.h"
#include "ui/wait_window.h"

namespace zarn {
namespace {

void reindex(Context& context) {
    pleaseWait(context, [&] { maint_ri(context.store, context.values); });
}

} // namespace

void mantmenu(Context& context) {
    const Menu menu{
        .title = "Maintenance Menu",
        .items =
            {
                {"1. Backup or Restore"},
                {"2. ReIndex", reindex},
                {"3. End of Year"},
                {"4. Schools/BEDS Coding"},
                {"5. ZARN Setup"},
                {"6. Move Students to Left District"},
                {"7. Tools"},
                {"8. View Import Dates"},
                {"9. Create View ZARN Data"},
            },
    };
    runMenu(context, menu);
}

} // namespace zarn

#include "app/start_up.h"

#include "records/data_folder.h"
#include "ui/qt_text.h"

namespace zarn {

FolderLock::FolderLock(const Path& folder) : file_(pathToQt(folder / data_folder::lockFile)) {
    file_.setStaleLockTime(0); // a lock does not lapse with age
    if (file_.tryLock()) {
        return;
    }
    if (file_.error() == QLockFile::LockFailedError) {
        throw Failure("The folder " + pathText(folder) + " is in use by another Z.A.R.N. window.");
    }
    throw Failure("The folder " + pathText(folder) +
                  " can't be written: it is read-only, or its disk is full.");
}

ProgramValues startUp(Store& store, Date today) {
    const std::optional<District> stored = store.district();
    District record = stored.value_or(District{});
    if (stored) {
        record.dis_num = normalisedDistrictNumber(record.dis_num);
    }
    record.dis_fax = formAAbbreviation(record.dis_num);
    store.saveDistrict(stored ? record : District{});

    ProgramValues values(today);
    values.adopt(record);
    return values;
}

} // namespace zarn

#include "app/start_up.h"

#include "records/data_folder.h"
#include "ui/qt_text.h"

#include <QFileInfo>

namespace zarn {

FolderLock::FolderLock(const Path& folder) : file_(pathToQt(folder / data_folder::lockFile)) {
    // A lock that names no program of this computer (it came with a copied folder, or a power cut
    // left it empty) can only lapse with age. That of a running program never does, since the
    // operating system holds it.
    file_.setStaleLockTime(std::chrono::seconds(1));
    if (file_.tryLock()) {
        return;
    }
    if (file_.error() == QLockFile::LockFailedError && QFileInfo(pathToQt(folder)).isWritable()) {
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

/*
 * Slips in between SQLite and the disk as the default file system, logs the writes, truncations,
 * syncs and deletions, and makes a chosen one fail or kill the process. The constructor registers
 * a copy of the real file system with open and delete replaced; openFile then swaps three methods
 * of each file it opens. The replaced steps pass through take(), which decides whether the fault
 * strikes. Their state is shared by the whole process, so one FaultyDisk may live at a time.
 */
#include "support/faulty_disk.h"

#include <sqlite3.h>

#include <csignal>
#include <map>
#include <optional>
#include <utility>

namespace zarn {
namespace {

// SQLite calls plain functions, which can find their state nowhere else.
struct {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs faulty{};
    sqlite3_io_methods realFile{}; ///< only its locking differs between kinds of file
    // A map never moves its entries, so the pointer that SQLite keeps to one table stays good when
    // the other is added.
    std::map<bool, sqlite3_io_methods> faultyFiles; ///< by whether the file is a database

    std::vector<DiskStep> steps;
    std::optional<Fault> fault;
    std::size_t faultyStep = 0;
} disk;

template <class Act>
int take(DiskStep step, int error, Act act) {
    const bool isThere = disk.steps.size() == disk.faultyStep;
    const bool isBeyond = disk.steps.size() > disk.faultyStep;
    // Logged after the comparison, so steps count from 0: with faultyStep 2, the third call is
    // hit. A failed step is logged too, though act() is not run.
    disk.steps.push_back(step);
    if ((disk.fault == Fault::OneStepFails && isThere) ||
        (disk.fault == Fault::AllStepsFail && (isThere || isBeyond))) {
        return error;
    }
    const int result = act();
    if (disk.fault == Fault::Killed && isThere) {
        std::raise(SIGKILL);
    }
    return result;
}

template <DiskStep Step>
int writeFile(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    return take(Step, SQLITE_FULL, [&] { return disk.realFile.xWrite(file, bytes, size, offset); });
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    return take(DiskStep::Truncate, SQLITE_IOERR_TRUNCATE,
                [&] { return disk.realFile.xTruncate(file, size); });
}

int syncFile(sqlite3_file*, int) {
    return take(DiskStep::Sync, SQLITE_IOERR_FSYNC, [] { return SQLITE_OK; });
}

int removeFile(sqlite3_vfs*, const char* name, int) {
    return take(DiskStep::Remove, SQLITE_IOERR_DELETE,
                [&] { return disk.real->xDelete(disk.real, name, 0); });
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    const int result = disk.real->xOpen(disk.real, name, file, flags, grantedFlags);
    if (file->pMethods) {
        // Files of other kinds, temporary ones included, count as journals.
        const bool isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        disk.realFile = *file->pMethods;
        sqlite3_io_methods& methods = disk.faultyFiles[isDatabase] = disk.realFile;
        methods.xWrite =
            isDatabase ? writeFile<DiskStep::WriteDatabase> : writeFile<DiskStep::WriteJournal>;
        methods.xTruncate = truncateFile;
        methods.xSync = syncFile;
        file->pMethods = &methods;
    }
    return result;
}

} // namespace

FaultyDisk::FaultyDisk() {
    // Must come before the faulty one is registered, since a null name finds the current default.
    disk.real = sqlite3_vfs_find(nullptr);
    disk.faulty = *disk.real;
    disk.faulty.zName = "faulty";
    disk.faulty.xOpen = openFile;
    disk.faulty.xDelete = removeFile;
    sqlite3_vfs_register(&disk.faulty, 1);
}

FaultyDisk::~FaultyDisk() {
    repair();
    starveCache(false);
    sqlite3_vfs_unregister(&disk.faulty);
    sqlite3_vfs_register(disk.real, 1);
}

void FaultyDisk::arm(Fault fault, std::size_t step) {
    disk.steps.clear();
    disk.fault = fault;
    disk.faultyStep = step;
}

std::vector<DiskStep> FaultyDisk::repair() {
    disk.fault.reset();
    return std::exchange(disk.steps, {});
}

void FaultyDisk::starveCache(bool starved) {
    // A limit of 1 byte cannot be met, so SQLite gives up cached pages whenever it can; 0 lifts
    // the limit.
    sqlite3_soft_heap_limit64(starved ? 1 : 0);
}

} // namespace zarn

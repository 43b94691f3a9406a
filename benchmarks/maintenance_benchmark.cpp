/*
 * Times the upkeep that goes over the whole student file: backup, both kinds of restore, removing
 * duplicates and closing the year. Work that needs a file or spoiled data to start from prepares
 * it before the clock starts. The bodies may change the store freely, since each run has its own
 * copy.
 */
#include "exchange/export_layouts.h"
#include "maintenance/duplicate_results.h"
#include "maintenance/end_of_year.h"
#include "maintenance/restore.h"
#include "maintenance/student_file.h"
#include "trial.h"

namespace zarn {
namespace {

Path backUp(const Trial& trial) {
    Path file = trial.folder / "backup.dbf";
    writeStudentFile(trial.store, StudentFile::Backup, file, trial.values.today);
    return file;
}

const Work backup("backup with its index", Limit::read(4),
                  [](Trial& trial) { trial.measure([&] { backUp(trial); }); });

const Work restore("restore with its review", Limit::readAndWrite(1.5), [](Trial& trial) {
    // The same backup that the work above times is only preparation here.
    const Path file = backUp(trial);
    trial.measure([&] {
        listBackup(trial.store, file, trial.values.today);
        restoreBackup(trial.store, file, trial.values.today);
    });
});

const Work csvRestore("CSV restore", Limit::readAndWrite(1.5), [](Trial& trial) {
    const Path file = trial.folder / "all.csv";
    exportStudents(trial.store, {}, csvLayout(), file);
    trial.measure([&] { restoreCsv(trial.store, file, trial.values.today); });
});

const Work duplicates("Remove Duplicate Tests", Limit::readAndWrite(1.5), [](Trial& trial) {
    // Gives every student a copy of one of their own results, so that there is something to remove
    // in each record.
    trial.store.gtdata.changeAll(
        [](Student& student) { student.achievement[5] = student.achievement[2]; });
    trial.measure([&] { removeDuplicateResults(trial.store, trial.values); });
});

const Work endOfYear("End of Year", Limit::readAndWrite(2.5), [](Trial& trial) {
    trial.measure([&] { closeSchoolYear(trial.store, trial.values, trial.folder / "YE.dbf"); });
});

} // namespace
} // namespace zarn

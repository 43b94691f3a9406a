/*
 * Times the two ways in which a whole district's records cross the program's border: a roster
 * coming in and a CSV file going out. Both works enter themselves in the benchmark's table as the
 * program starts, and their bodies run later, each on its own copy of the district. The roster is
 * written before the clock starts, so that only loading and applying it counts.
 */
#include "exchange/export_layouts.h"
#include "exchange/roster_import.h"
#include "exchange/roster_update.h"
#include "made_up_district.h"
#include "trial.h"

#include <fstream>

namespace zarn {
namespace {

// Next year's roster: everyone is a grade further, and one student in ten is new.
Path writeRoster(const Trial& trial) {
    const Path file = trial.folder / "roster.txt";
    std::ofstream out(file);
    for (int row = 0; row < trial.students; ++row) {
        // With 10,000 students the rows run from student 1,000 to student 10,999: the last 1,000
        // are not in the store yet, and the store's first 1,000 are missing from the file.
        const Student s = madeUpStudent(row + trial.students / 10);
        // The columns go by position, so the empty cells must stay to keep the later ones in
        // place. The school is only the end of its code: "12-34-101" gives "101".
        out << join({"0",
                     s.sch_code.str().substr(6),
                     std::to_string(s.psid),
                     std::to_string(s.stateid),
                     s.lname.str(),
                     s.fname.str(),
                     "",
                     s.gender.str(),
                     s.ec.str(),
                     std::to_string(gradeValue(s.grade) + 1),
                     s.dob.text(),
                     s.phone.str(),
                     s.address.str(),
                     s.city.str(),
                     s.state.str(),
                     s.zip.str(),
                     s.lunch.str(),
                     "",
                     "",
                     s.guardians.str(),
                     "",
                     s.teacher.str(),
                     s.email.str(),
                     "N",
                     "N"},
                    "\t")
            << "\r\n";
    }
    return file;
}

const Work rosterImport("roster import with ReIndex", Limit::readAndWrite(2.5), [](Trial& trial) {
    const Path file = writeRoster(trial);
    trial.measure([&] {
        Roster roster = loadRoster(file, Separator::Tab, trial.values.today, trial.values.today,
                                   {trial.store.school.all(), trial.values.disnum});
        holdBackSharedIds(trial.store.gtdata, roster);
        inReviewOrder(roster);
        applyRoster(trial.store, trial.values, roster);
    });
});

const Work csvExport("CSV export", Limit::read(4), [](Trial& trial) {
    trial.measure([&] { exportStudents(trial.store, {}, csvLayout(), trial.folder / "all.csv"); });
});

} // namespace
} // namespace zarn

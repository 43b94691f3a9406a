// Moves a fault through each operation that rewrites many students. Whenever it strikes, the next
// launch must find a sound file that holds all of the operation or none of it.

#include "app/start_up.h"
#include "exchange/roster_update.h"
#include "import/aptitude/importers.h"
#include "import/batch.h"
#include "maintenance/end_of_year.h"
#include "maintenance/restore.h"
#include "maintenance/student_file.h"
#include "records/data_folder.h"
#include "support/district_fixture.h"
#include "support/faulty_disk.h"

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <span>

namespace zarn {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// A data folder as a launch opens it.
struct Program {
    Program(const Path& folder, Date today)
        : lock(folder), store(folder), values(startUp(store, today)) {}

    FolderLock lock;
    Store store;
    ProgramValues values;
};

struct Operation {
    std::string name;
    void (*run)(Program&, const Path& inputs);
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

void importScores(Program& program, const Path& inputs) {
    Batch batch = loadBatch(cogattab, inputs / "cogat.txt", program.store, program.values);
    commitBatch(batch);
}

void importRoster(Program& program, const Path& inputs) {
    applyRoster(program.store, program.values,
                loadRoster(inputs / "roster.txt", Separator::Tab, program.values.today,
                           program.values.today,
                           {program.store.school.all(), program.values.disnum}));
}

void restore(Program& program, const Path& inputs) {
    restoreBackup(program.store, inputs / "backup.dbf", program.values.today);
}

void endYear(Program& program, const Path&) {
    closeSchoolYear(program.store, program.values, program.store.folder() / "year-end.dbf");
}

/// The definition of every table and order, and every row.
std::string dump(const Path& folder) {
    sqlite3* connection = nullptr;
    sqlite3_open(pathText(folder / data_folder::districtFile).c_str(), &connection);
    const auto ask = [&](const std::string& sql) {
        Row cells;
        const auto collect = [](void* into, int count, char** values, char**) {
            for (const char* value : std::span(values, count)) {
                static_cast<Row*>(into)->emplace_back(value ? value : "NULL");
            }
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), collect, &cells, nullptr), SQLITE_OK);
        return cells;
    };
    EXPECT_EQ(ask("PRAGMA integrity_check"), Row{"ok"});
    std::string all = join(ask("SELECT sql FROM sqlite_master ORDER BY name"), "|");
    for (const std::string& table : ask("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        all += "\n" + join(ask("SELECT * FROM " + table), "|");
    }
    sqlite3_close(connection);
    return all;
}

/// Ten steps evenly spread, and the last of each kind. Those take in the commit, and would fall
/// after the first one if the operation were two transactions.
std::set<std::size_t> telling(const std::vector<DiskStep>& steps) {
    std::map<DiskStep, std::size_t> lastOfKind;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        lastOfKind[steps[i]] = i;
    }
    std::set<std::size_t> chosen;
    for (const auto& [kind, place] : lastOfKind) {
        chosen.insert(place);
    }
    for (std::size_t i = 0; i < 10; ++i) {
        chosen.insert(i * steps.size() / 10);
    }
    return chosen;
}

bool writesBeforeCommit(const std::vector<DiskStep>& steps) {
    const auto firstWrite = std::ranges::find(steps, DiskStep::WriteDatabase);
    return std::find(firstWrite, steps.end(), DiskStep::WriteJournal) != steps.end();
}

class AllOrNothing : public DistrictTest, public testing::WithParamInterface<Operation> {
protected:
    // The backup has 20 students, the district those and 20 more, and the roster 60. The score file
    // lists the students of the example district's, and gives five of ours a result.
    AllOrNothing() {
        enrol(20);
        writeStudentFile(store, StudentFile::Backup, folder / "backup.dbf", {2026, 1, 5});
        enrol(40);
        writeRoster(60);
        std::string scores = contentsOf(projectFile("examples/cogat.txt"));
        const std::vector<Student> students = everyone();
        for (const Student& student : std::span(students).first(5)) {
            scores += std::to_string(student.stateid) + "\tAnn\tLee\t4\tAlder\t\t97\t97\t97\t97\n";
        }
        folder.write("cogat.txt", scores);
        none = dump(folder.path());
    }

    /// Calls `trial` with each telling step and a fresh copy of the district: first with the usual
    /// cache, then with a starved one.
    void moveThrough(const std::function<void(std::size_t step, const Path& copy)>& trial) {
        for (const bool starved : {false, true}) {
            disk.starveCache(starved);
            const std::vector<DiskStep> steps = rehearse();
            EXPECT_TRUE(!starved || writesBeforeCommit(steps));
            for (const std::size_t step : telling(steps)) {
                SCOPED_TRACE(testing::Message() << "step " << step << " of " << steps.size()
                                                << (starved ? ", starved" : ""));
                trial(step, Copy(folder.path()).path());
            }
        }
    }

    void operate(Program& program) const { GetParam().run(program, folder.path()); }

    /// What a launch finds of the operation in that folder.
    std::string foundIn(const Path& dataFolder) const {
        const Program next(dataFolder, today);
        const std::string found = dump(dataFolder);
        return found == none ? "none" : (found == all ? "all" : "a part");
    }

    /// The database and any journal of a folder, as they are at this moment.
    struct Copy : TemporaryFolder {
        explicit Copy(const Path& original) {
            for (const auto& file : std::filesystem::directory_iterator(original)) {
                if (pathText(file.path().filename()).starts_with(data_folder::districtFile)) {
                    std::filesystem::copy(file, path());
                }
            }
        }
    };

    FaultyDisk disk;

private:
    Path writeRoster(int students) const {
        const std::string roster = contentsOf(projectFile("examples/roster.txt"));
        std::size_t end = 0;
        for (int line = 0; line <= students; ++line) {
            end = roster.find('\n', end) + 1;
        }
        return folder.write("roster.txt", roster.substr(0, end));
    }

    void enrol(int students) {
        applyRoster(store, values,
                    loadRoster(writeRoster(students), Separator::Tab, today, today,
                               {store.school.all(), values.disnum}));
    }

    std::vector<DiskStep> rehearse() {
        const Copy copy(folder.path());
        Program program(copy.path(), today);
        disk.repair();
        operate(program);
        all = dump(copy.path());
        EXPECT_TRUE(all != none);
        return disk.repair();
    }

    std::string none;
    std::string all;
};

TEST_P(AllOrNothing, AFailedWriteIsReportedChangesNothingAndCanBeTriedAgain) {
    for (const Fault fault : {Fault::OneStepFails, Fault::AllStepsFail}) {
        moveThrough([&](std::size_t step, const Path& copy) {
            Program program(copy, today);
            disk.arm(fault, step);
            const std::string line = failureOf([&] { operate(program); });
            disk.repair();
            EXPECT_THAT(line, AllOf(HasSubstr("zarn.db could not be"), EndsWith("was changed.")));
            EXPECT_EQ(foundIn(Copy(copy).path()), "none");

            operate(program);
            EXPECT_EQ(foundIn(Copy(copy).path()), "all");
        });
    }
}

// The killed program also leaves its lock behind, which must not keep the next one out.
TEST_P(AllOrNothing, AKilledProgramLeavesAllOfItOrNone) {
    std::set<std::string> outcomes;
    moveThrough([&](std::size_t step, const Path& copy) {
        const auto runUntilKilled = [&] {
            Program program(copy, today);
            disk.arm(Fault::Killed, step);
            operate(program);
        };
        EXPECT_EXIT(runUntilKilled(), testing::KilledBySignal(SIGKILL), "");
        const std::string found = foundIn(copy);
        EXPECT_NE(found, "a part");
        outcomes.insert(found);
    });
    EXPECT_THAT(outcomes, testing::IsSupersetOf({"all", "none"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, AllOrNothing,
                         testing::Values(Operation{"ScoreImport", importScores},
                                         Operation{"RosterImport", importRoster},
                                         Operation{"Restore", restore},
                                         Operation{"EndOfYear", endYear}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace zarn

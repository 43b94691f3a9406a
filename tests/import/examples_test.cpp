/*
 * Runs the example roster and result files through their loaders into one store and checks the
 * statuses that come out. The roster goes first, since results are matched to its students, and
 * the results of one file after another pile up. The performance-task file comes last and is held
 * against the students left with status PTA.
 */
#include "exchange/roster_update.h"
#include "import_fixture.h"

#include <map>
#include <set>

namespace zarn {
namespace {

using Examples = ImportTest;

TEST_F(Examples, TheResultFilesFitTheRosterAndTheTaskFileAnswersForThoseListed) {
    addTheExampleSchools();
    applyRoster(store, values,
                loadRoster(projectFile("examples/roster.txt"), Separator::Tab, today, today,
                           {store.school.all(), values.disnum}));
    const std::pair<const Importer&, std::string> files[] = {
        {cogatsi, "cogat-export.txt"},
        {cogattab, "cogat.txt"},
        {ngatsi, "ngat.txt"},
        {ngatsicsv, "ngat.csv"},
        {nnattab, "nnat3.txt"},
        {ravens10, "raven.txt"},
        {itbssi, "iowa-export.txt"},
        {star, "reading-and-math.txt"},
        {ireadyfimport, "iready-ela.csv"},
        {ireadyfimportmasi, "iready-math.csv"},
        {mapfcsvcsi, "map.csv"},
        {starimportsi, "star-reading.csv"},
        {starimportmasi, "star-math.csv"},
        {scready25, "sc-ready-2025.csv"},
        {gpah, "gpa.txt"},
    };
    for (const auto& [importer, name] : files) {
        import(importer, projectFile("examples/" + name));
        EXPECT_THAT(store.notfnd.all().size(), testing::AnyOf(2U, 4U)) << name;
    }

    std::map<std::string, std::set<std::int64_t>> byStatus;
    // Taken before the task file is committed, so the groups show what the roster and the result
    // files alone led to.
    store.gtdata.forEach({}, [&](const Student& s) { byStatus[s.gtstatus.str()].insert(s.psid); });
    for (const char* status : {"GT-96", "GT-AB", "GT-AC", "GT-BC", "Met-A", "Met-B", "Met-C"}) {
        EXPECT_TRUE(byStatus.contains(status)) << status;
    }

    Batch tasks = load(ptaimport, projectFile("examples/performance-task.csv"));
    commitBatch(tasks);
    std::set<std::int64_t> answered;
    for (const ImportRow& row : tasks.rows) {
        if (row.matched) {
            answered.insert(row.psid);
        }
    }
    // Comparing whole sets fails both for a PTA student without a task row and for a matched row
    // of anyone else.
    EXPECT_EQ(answered, byStatus["PTA"]);
}

} // namespace
} // namespace zarn

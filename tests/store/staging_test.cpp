/*
 * Opens the staging database in temporary folders and checks that waiting rows persist between
 * openings, that an older table layout still loads, and that recreateStaging clears the file even
 * when it cannot be opened.
 */
#include "store/staging.h"
#include "support/district_fixture.h"

namespace zarn {
namespace {

TEST(Staging, KeepsItsRowsUntilItIsRecreated) {
    const TemporaryFolder folder;
    // The temporary Staging is destroyed at the end of this statement, so the next line reads the
    // row from the file.
    Staging(folder.path()).starcsv.append({.psid = 1001, .pcent = "97"});
    EXPECT_EQ(Staging(folder.path()).starcsv.all().at(0).pcent, "97");

    recreateStaging(folder.path());
    EXPECT_TRUE(Staging(folder.path()).starcsv.all().empty());
}

// The rows that an earlier version left waiting outlast the columns that this one adds.
TEST(Staging, AFileOfAnEarlierVersionKeepsItsWaitingRows) {
    const TemporaryFolder folder;
    {
        // The inner block closes this database before Staging opens the same file. Its tables have
        // no nfreason column, which must be added on opening and read as empty for the old row.
        Database earlier(folder.path() / "staging.db", "");
        for (const std::string table : {"ireadycsv", "starcsv"}) {
            earlier.run("CREATE TABLE " + table +
                        " (psid INTEGER NOT NULL DEFAULT 0, stateid INTEGER NOT NULL DEFAULT 0, "
                        "lname TEXT NOT NULL DEFAULT '', fname TEXT NOT NULL DEFAULT '', grade "
                        "TEXT NOT NULL DEFAULT '', pcent TEXT NOT NULL DEFAULT '', schname TEXT "
                        "NOT NULL DEFAULT '', schyear TEXT NOT NULL DEFAULT '', test_d TEXT, recno "
                        "INTEGER PRIMARY KEY)");
        }
        earlier.run("INSERT INTO starcsv (psid, pcent) VALUES (1001, '97')");
    }
    const ReadingRow waiting = Staging(folder.path()).starcsv.all().at(0);
    EXPECT_EQ(std::tie(waiting.psid, waiting.pcent, waiting.nfreason), std::tuple(1001, "97", ""));
}

TEST(Staging, ADamagedFilePointsToTheRepairWhichReplacesIt) {
    const TemporaryFolder folder;
    // This text is no database at all, so opening has to fail, and the message must name the
    // repair to run.
    folder.write("staging.db", std::string(5000, 'x'));
    EXPECT_THAT(failureOf([&] { Staging{folder.path()}; }), testing::HasSubstr("Fix DBF Error"));

    // The repair cannot depend on opening the old file, since that is what fails.
    recreateStaging(folder.path());
    EXPECT_TRUE(Staging(folder.path()).ireadycsv.all().empty());
}

} // namespace
} // namespace zarn

/*
 * Tests the start of the program, the lock on its data folder and the upkeep of the district
 * record. Most tests run launch through launchIn, with a script that acts as the user, and then
 * look at what the store holds.
 */
#include "app/launch.h"
#include "app/start_up.h"
#include "records/data_folder.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::HasSubstr;

class Launch : public DistrictTest {
protected:
    bool launchIn(const Path& dataFolder, const std::function<void(User&)>& script) {
        bool ran = false;
        // `today` is read afresh at each call, so a script can change the day while the program
        // runs.
        drive([&] { ran = launch(dataFolder, [this] { return today; }); }, script);
        return ran;
    }

    // Makes the lock file look an hour old, to show that age is not what counts: a held lock must
    // still refuse, and one left behind must not. The file must exist already, or last_write_time
    // throws.
    void backdateLock() const {
        const Path lock = folder / data_folder::lockFile;
        last_write_time(lock, last_write_time(lock) - std::chrono::hours(1));
    }
};

TEST_F(Launch, TheFirstOneMakesTheDistrictAndShowsTheMainMenu) {
    const TemporaryFolder fresh;
    EXPECT_TRUE(launchIn(fresh.path(), [](User& user) {
        EXPECT_THAT(user.text(), HasSubstr("Form A Reporting Year: 2026"));
        user.click("5. Disclaimer");
        EXPECT_EQ(user.title(), "Disclaimer Screen");
        user.press("Enter Esc");
        EXPECT_THAT(user.text(), HasSubstr("Main Menu"));
        user.press("0");
        EXPECT_TRUE(user.isDone());
    }));
    EXPECT_EQ(Store(fresh.path()).district(),
              (District{.dis_num = "XX-XX", .dis_fax = "ZZZ", .aform = 2026}));
}

TEST_F(Launch, ReIndexRunsFromItsMenuOnTheDayItIsChosen) {
    const RecordId id = add({.lname = "Lee"});
    launchIn(folder.path(), [&](User& user) {
        // Changed after the launch has begun: a date taken once at the start would stamp the
        // record with the earlier day.
        today = {2026, 3, 16};
        user.press("4 2");
        user.clickCloseBox();
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_EQ(fetch(id).zarn_date, Date(2026, 3, 16));
}

TEST_F(Launch, ASecondOneSaysThatTheFolderIsInUse) {
    // Held to the end of the test, so the launch below meets a living lock.
    const FolderLock first(folder.path());
    backdateLock();
    EXPECT_FALSE(launchIn(folder.path(), [](User& user) {
        EXPECT_THAT(user.line(), HasSubstr("is in use"));
        user.press("Enter");
        EXPECT_TRUE(user.isDone());
    }));
}

TEST_F(Launch, ALockThatNoProgramHoldsDoesNotCount) {
    for (const char* lock : {"", "4711\nzarn\nthe-old-computer\n"}) {
        folder.write(data_folder::lockFile, lock);
        backdateLock();
        // The lock is released as the lambda ends, so the next round starts without a holder.
        EXPECT_EQ(failureOf([&] { const FolderLock next(folder.path()); }), "") << lock;
    }
}

TEST_F(Launch, PutsTheDistrictRecordInOrder) {
    // Saved without its hyphen, the number 1234 must come back as 12-34, both from the store and
    // in the values.
    store.saveDistrict({.dis_name = "Millbrook", .dis_num = "1234", .aform = 2025});
    values = startUp(store, today);
    EXPECT_EQ(store.district(), (District{"Millbrook", "12-34", "", "EXAMPLE", 2025}));
    EXPECT_EQ(values.disnum, "12-34");
    EXPECT_EQ(values.aform, 2025);

    // Now there is no record at all, and startUp must still leave the store with a district of
    // default values.
    runSql("DELETE FROM district");
    values = startUp(store, today);
    EXPECT_EQ(store.district(), District{});
    EXPECT_EQ(values.disnum, "");
    EXPECT_EQ(values.disabbr, "ZZZ");
}

} // namespace
} // namespace zarn

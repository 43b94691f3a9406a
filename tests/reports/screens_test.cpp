/*
 * Drives the report menus as a user would, with keys, field values and file names, and checks
 * previews, offered files and written workbooks. The fixture stores three students whose results
 * are in but whose status isn't set, so the academic screens have to evaluate them before listing.
 * Each test opens the menu with run and walks through it in a fixed order of key presses, where
 * Esc leads from one preview or dialog to the next. Workbooks are read back from disk after run
 * has returned.
 */
#include "app/reports_menu.h"
#include "support/other_readers.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// Rows must reach the column asked for: at() throws on a shorter row, so a malformed table fails
// the test.
Row column(const std::vector<Row>& rows, std::size_t index) {
    Row cells;
    for (const Row& row : rows) {
        cells.push_back(row.at(index));
    }
    return cells;
}

class ReportScreens : public ScreenTest {
protected:
    // Zane and Young are gifted once they are evaluated; Abel never is.
    ReportScreens() {
        // The composite score is what sets the students apart: 99 and 97 qualify and 50 doesn't.
        // They are added out of surname order, so a sorted list can't come from the order of
        // storage.
        for (const auto& [name, school, score] : {std::tuple{"Zane", "12-34-010", "99"},
                                                  {"Young", "12-34-020", "97"},
                                                  {"Abel", "12-34-020", "50"}}) {
            add({.lname = name,
                 .fname = "Kim",
                 .grade = "3",
                 .sch_code = school,
                 .refrd = true,
                 .refrd_d = today,
                 .aptitude = {{{.name = "CogAT", .composite = score, .grade = "3", .date = today}}},
                 .ptp = {"10", "11", "3", today},
                 .arts = {{{.status = "Currently Serving", .referred = today}}}});
        }
    }

    // Needs an open selection screen, and leaves the user wherever Continue leads: to a preview, a
    // file dialog or back with a message.
    static void askForEverything(User& user) {
        user.fill("Print Profiles", "T");
        user.fill("Export to Excel File", "T");
        user.click("Continue");
    }
};

TEST_F(ReportScreens, ListProfilesAndWorkbookHoldTheFreshlyEvaluatedStudentsInOneOrder) {
    run(reptmenua, [&](User& user) {
        user.press("1 1");
        // Without the school break the order is by surname, Young before Zane. With it, Zane's
        // school 12-34-010 would come first.
        user.fill("Page Break on School", "F");
        askForEverything(user);
        EXPECT_THAT(column(user.previewRows(), 0), ElementsAre("Young, Kim", "Zane, Kim"));
        // The first Esc closes the list and opens the profiles, the second closes those and opens
        // the file dialog.
        user.press("Esc");
        EXPECT_EQ(user.previewPageCount(), 2U);
        EXPECT_THAT(user.pageText(), HasSubstr("Young"));
        user.press("Esc");
        EXPECT_EQ(user.offeredFile(), "GiftedAll.XLS");
        user.chooseFile(folder / "roster");
        EXPECT_THAT(user.text(), HasSubstr("Academic Reports Menu"));
    });
    const std::vector<Row> rows = readWorkbook(folder / "roster.XLS");
    // One column for each of the 211 stored fields, with the names in the first row. lname is the
    // third, hence index 2.
    EXPECT_THAT(rows.at(0), SizeIs(211));
    EXPECT_THAT(column(rows, 2), ElementsAre("lname", "Young", "Zane"));
}

TEST_F(ReportScreens, AFailedWriteIsToldUnderTheMenuWhenTheScreenHasClosed) {
    run(reptmenua, [&](User& user) {
        user.press("1 1");
        user.fill("Export to Excel File", "T");
        user.press("Alt+C Esc");
        // A directory with the chosen name makes the write fail. By then the screen is closed, so
        // the message has to appear on the menu's line.
        std::filesystem::create_directory(folder / "taken.XLS");
        user.chooseFile(folder / "taken.XLS ");
        EXPECT_THAT(user.text(), HasSubstr("Academic Reports Menu"));
        EXPECT_THAT(user.line(), HasSubstr("taken.XLS"));
    });
}

TEST_F(ReportScreens, OnlySchoolAndCategoryCarryOverAndOnlyWithinAMenuVisit) {
    run(reptmenua, [&](User& user) {
        user.press("1 1");
        user.pick("School", "12-34-020");
        user.pick("Status", "Met-C");
        user.pick("Category", "via MAP");
        // Low 9 above high 8 is refused and the screen stays open. The school and category chosen
        // here must carry over all the same.
        user.pick("Low Grade", "9");
        user.pick("High Grade", "8");
        askForEverything(user);
        EXPECT_THAT(user.title(), StartsWith("Report/Roster Selection Screen"));
        EXPECT_EQ(user.line(),
                  "The High Grade is below the Low Grade, so no student can be chosen.");
        // The other screens take over the school but keep their own starting values: the high
        // grade is back at 5, and the beginning date differs between screens 2 and 1.
        user.press("Esc 3");
        EXPECT_EQ(user.valueOf("School"), "12-34-020 Birch Middle");
        EXPECT_EQ(user.valueOf("High Grade"), "5");
        user.press("Esc 2");
        EXPECT_EQ(user.valueOf("Beginning Date"), "01/01/2022");
        user.press("Esc 1");
        EXPECT_EQ(user.valueOf("Category"), "via MAP");
        EXPECT_EQ(user.valueOf("Status"), "Gifted");
        EXPECT_EQ(user.valueOf("Low Grade"), "2");
        EXPECT_EQ(user.valueOf("Beginning Date"), "03/15/2026");
        EXPECT_EQ(user.valueOf("Print Profiles"), "F");
        // Going back past this menu and in again ends the visit, so school and category return to
        // their defaults too.
        user.press("Esc 0 1 1");
        EXPECT_EQ(user.valueOf("School"), "All       Schools");
        EXPECT_EQ(user.valueOf("Category"), "Gifted Serving Including Moved/Removed Students");
    });
}

TEST_F(ReportScreens, DidNotQualifySavesFirstAndACancelledDialogSkipsOnlyTheWorkbook) {
    run(reptmenua, [&](User& user) {
        user.press("1 3");
        user.pick("Assessment", "PTA");
        askForEverything(user);
        // Here the file dialog comes before the previews, unlike on the roster screen.
        EXPECT_EQ(user.offeredFile(), "DNQPTA.xls");
        user.chooseFile(folder / "tasks");
        user.press("Esc Esc");

        user.pick("Assessment", "CogAT");
        // The screen has stayed open, so profiles and export are still ticked from the first
        // round. Esc then cancels the dialog, and both previews must follow regardless.
        user.click("Continue");
        user.press("Esc");
        EXPECT_THAT(column(user.previewRows(), 0), ElementsAre("Abel, Kim"));
        user.press("Esc");
        EXPECT_THAT(user.pageText(), HasSubstr("Abel"));
        user.press("Esc");
        EXPECT_THAT(user.title(), StartsWith("DNQ Task Selection"));
        EXPECT_EQ(user.line(), "");
    });
    // The heading and Abel, the only one of the three left ungifted by the evaluation. For PTA the
    // columns hold the task scores and dates, not all stored fields.
    const std::vector<Row> rows = readWorkbook(folder / "tasks.xls");
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(join(rows[0], " "), "psid fname lname address city state zip guardians grade school "
                                  "ptp_v ptp_nv ptp_d pti_v pti_nv pti_d gtstatus teacher");
}

TEST_F(ReportScreens, TheArtisticScreensPrintArtisticProfilesAndEvaluateNobody) {
    // Taken before any screen opens and compared at the end, so a status written by an evaluation
    // would show up.
    const std::vector<Student> before = everyone();
    run(reptmenua, [&](User& user) {
        user.press("2");
        for (const auto& [key, file] :
             {std::pair{"1", "Any   All.XLS"}, {"2", "ArtisticRef.XLS"}}) {
            user.press(key);
            askForEverything(user);
            // The school break is left on here, so Zane at 12-34-010 comes first, then Abel and
            // Young at 12-34-020 by surname. Abel is included because artistic lists don't depend
            // on the academic result.
            EXPECT_THAT(column(user.previewRows(), 0),
                        ElementsAre("Zane, Kim", "Abel, Kim", "Young, Kim"));
            user.press("Esc");
            EXPECT_THAT(user.title(), HasSubstr("Artistic"));
            EXPECT_EQ(user.previewPageCount(), 3U);
            user.press("Esc");
            EXPECT_EQ(user.offeredFile(), file);
            user.press("Esc");
            EXPECT_THAT(user.title(), HasSubstr("Selection Screen"));
            user.press("Esc");
        }
    });
    EXPECT_EQ(everyone(), before);
}

} // namespace
} // namespace zarn

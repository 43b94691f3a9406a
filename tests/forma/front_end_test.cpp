/*
 * Drives the Form A screens as a user would, from the reporter's details through the screened
 * totals to the print preview. Opening the front end stamps the year, the first screen leads to
 * the totals, and Alt+C there prints them. The figures come from the district counted by hand, so
 * a change to its students changes the rows expected here.
 */
#include "forma/front_end.h"
#include "support/hand_counted_district.h"

namespace zarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using FormAFrontEnd = HandCountedDistrict;

// The rows that hold any student, each as one text.
Row filledRows(User& user) {
    Row filled;
    for (const Row& row : user.previewRows()) {
        // The first cell is the row's label and is skipped, so every row must have at least one
        // cell. Any later cell other than exactly "0" keeps the row, and a row with nothing but a
        // label is dropped.
        if (std::any_of(row.begin() + 1, row.end(), [](auto& cell) { return cell != "0"; })) {
            filled.push_back(join(row, " "));
        }
    }
    return filled;
}

TEST_F(FormAFrontEnd, PrintsTheHandCount) {
    run(selectnn, [](User& user) {
        EXPECT_EQ(user.title(), "Reporting Information");
        user.fill("Reporter Name:", "Zoë Muñoz");
        user.click("Continue");
        EXPECT_THAT(user.text(),
                    AllOf(HasSubstr("07/01/2025"), HasSubstr("06/30/2026"),
                          HasSubstr("12-34 Example District"), HasSubstr("Zoë Muñoz")));
        user.click("Continue");
        EXPECT_EQ(user.previewPageCount(), 3);
        EXPECT_THAT(user.pageText(),
                    AllOf(HasSubstr("Reporter | Zoë Muñoz"), HasSubstr("in no grade's row: 1.")));
        EXPECT_THAT(user.previewFlaws(), IsEmpty());
        // The tables check one another. The routes add up to 2 + 1 + 1 + 2 = 6, with the high
        // achievers already inside GT-96, and the one student in no grade's row makes the 7 newly
        // identified.
        EXPECT_THAT(
            filledRows(user),
            ElementsAre("Screened by an aptitude test 1 1 0 2",
                        "Screened by an achievement test only 0 0 2 2", "Total screened 1 1 2 4",
                        "Referred 1 1 1 3", "Newly identified 3 2 2 7",
                        // GT-96, its high achievers, GT-AB
                        "2 1 0 0 1 1 0 0 1 0 0 0 0", "4 0 0 1 1 0 0 1 1 1 0 0 1",
                        "Total 1 0 1 2 1 0 1 2 1 0 0 1",
                        // GT-AC, GT-BC, all routes
                        "2 0 0 0 0 0 0 0 0 1 0 0 1", "4 0 0 0 0 0 0 0 0 1 0 1 2",
                        "7 0 1 0 1 0 0 0 0 0 1 0 1", "12 0 0 0 0 0 1 1 2 0 1 1 2",
                        "Total 0 1 0 1 0 1 1 2 2 2 2 6",
                        // Served
                        "3 0 0 1 1", "4 1 0 1 2", "5 0 1 0 1", "12 0 1 0 1", "Total 1 2 2 5",
                        // Artistic: referred, screened, eligible
                        "Dance 1 0 0 1 0 0 0 0 0 0 0 0", "Drama 0 0 0 0 0 1 1 2 0 1 0 1",
                        "Music 0 0 0 0 0 0 0 0 0 1 0 1", "Total 1 0 0 1 0 1 1 2 0 2 0 2",
                        // Served in dance and drama, then in music and visual arts
                        "7 0 0 0 0 0 1 0 1", "Total 0 0 0 0 0 1 0 1", "4 0 0 0 0 0 0 1 1",
                        "7 0 1 0 1 0 0 0 0", "Total 0 1 0 1 0 0 1 1"));
    });
}

TEST_F(FormAFrontEnd, AdjustedTotalsHoldForEveryPrint) {
    run(selectnn, [](User& user) {
        user.click("Continue");
        user.fill("Total White Students Screened", "999999");
        user.fill("Total Other Students Screened", "1");
        // The district has 1, 1 and 2 screened, 4 in all. Typing 999999 and 1 into the outer two
        // gives adjustments of 999998, 0 and -1, together 999997, and a total of 1000001. The
        // second print must show the same, so the first may not leave its adjustment in the
        // totals.
        for (int print = 0; print < 2; ++print) {
            user.press("Alt+C");
            EXPECT_THAT(user.pageText(),
                        HasSubstr("Adjustment by the reporter | 999998 | 0 | -1 | 999997\n"
                                  "Total screened | 999999 | 1 | 1 | 1000001\n"));
            user.press("Esc");
        }
        user.press("Esc");
        EXPECT_TRUE(user.isDone());
    });
}

TEST_F(FormAFrontEnd, LeavingTheFirstScreenCountsNobodyAsScreened) {
    run(selectnn, [](User& user) {
        // Esc here moves on to the totals instead of ending the front end. The hand count has 2 in
        // this field, so the 0 shows that the screened students were not counted.
        user.press("Esc");
        EXPECT_EQ(user.title(), "SDE Form A");
        EXPECT_EQ(user.valueOf("Total Other Students Screened"), "0");
    });
}

TEST_F(FormAFrontEnd, NoFormIsMadeIfTheStampFails) {
    // Set before the front end opens, because the stamp is written on opening: the user below
    // touches nothing and already finds the run over, with a line to read.
    makeFail("UPDATE ON gtdata");
    run(selectnn, [](User& user) {
        EXPECT_TRUE(user.isDone());
        EXPECT_THAT(user.line(), Not(IsEmpty()));
    });
}

} // namespace
} // namespace zarn

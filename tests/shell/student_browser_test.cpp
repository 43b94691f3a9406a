/*
 * Checks the age text, the rule for adding, and how the student browser and its search move over a
 * small district. The four students in the preset range sort by last name whatever the case:
 * adams, Cole, Diaz, Muñoz. A browser starts at the first of them, and edits and deletions go
 * through it to the store.
 */
#include "shell/search.h"
#include "shell/student_browser.h"
#include "support/district_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;

class Browsing : public DistrictTest {
protected:
    Browsing() {
        add({.psid = 4000, .lname = "Cole", .grade = "3"});
        add({.psid = 2000, .lname = "adams", .grade = "12"});
        add({.psid = 3000, .lname = "Baker", .grade = "1"}); // outside the range
        add({.psid = 1000, .lname = "Muñoz", .grade = "2"});
        add({.psid = 5000, .lname = "Diaz", .grade = "5"});
    }

    StudentBrowser open() { return {store, {}, firstStudent(store, {}).value()}; }
};

TEST(Age, CountsWholeMonthsWhateverTheDay) {
    // Just year and month count: the 31st has not come on May 1, yet the text is 10y0m.
    EXPECT_EQ(ageText({2016, 5, 31}, {2026, 5, 1}), "10y0m");
    EXPECT_EQ(ageText({2016, 5, 31}, {2026, 4, 30}), "9y11m");
    EXPECT_EQ(ageText({2026, 5, 2}, {2026, 5, 1}), "");
    EXPECT_EQ(ageText({}, {2026, 5, 1}), "");
}

TEST(Adding, NeedsEverySchoolAndGrades2To12) {
    EXPECT_TRUE(allowsAdding({}));
    EXPECT_TRUE(allowsAdding({.glchoice = 2}));
    EXPECT_FALSE(allowsAdding({.glchoice = 6}));
    EXPECT_FALSE(allowsAdding({.ghchoice = 14}));
    EXPECT_FALSE(allowsAdding({.schoice = "Not"}));
}

TEST_F(Browsing, AnEditedStudentGoesOnFromTheNewPlace) {
    StudentBrowser browser = open();
    EXPECT_EQ(browser.place(), Place::First);
    // Dean falls between Cole and Diaz, but grade 0 is outside the range, so Prior from Diaz goes
    // to Cole and not to Dean.
    browser.student().lname = "Dean";
    browser.student().grade = "0";
    browser.keep();
    EXPECT_EQ(browser.place(), Place::Between);
    Row shown;
    for (const Move move : {Move::Next, Move::Prior, Move::Prior, Move::Bottom}) {
        browser.move(move);
        shown.push_back(browser.student().lname.str());
    }
    EXPECT_THAT(shown, ElementsAre("Diaz", "Cole", "Cole", "Muñoz"));
    EXPECT_EQ(browser.place(), Place::Last);
}

TEST_F(Browsing, DeletingGoesBackElseOnElseToABlankStudent) {
    StudentBrowser browser = open();
    Row shown;
    // Cole's deletion goes back to adams. With nobody before adams it goes on to Diaz, Muñoz's
    // goes back to Diaz, and Diaz's leaves a blank student.
    for (const Move move : {Move::Next, Move::Top, Move::Bottom, Move::Top}) {
        browser.move(move);
        const RecordId deleted = browser.student().id;
        browser.remove(today);
        EXPECT_TRUE(fetch(deleted).deleted);
        EXPECT_EQ(fetch(deleted).del_d, today);
        shown.push_back(browser.student().lname.str());
    }
    EXPECT_THAT(shown, ElementsAre("adams", "Diaz", "Diaz", ""));
    EXPECT_EQ(everyone().back(), browser.student());
}

TEST_F(Browsing, ASearchStopsAtItsMatchOrJustAfterItsPlace) {
    const struct {
        const char* entry;
        bool found;
        const char* stopsAt;
    } cases[]{{" co", true, "Cole"},    {"ADAMS", true, "adams"}, {"muÑ", true, "Muñoz"},
              {"baker", false, "Cole"}, {"zz", false, "Muñoz"},   {"0", false, "adams"},
              {"5000", true, "Diaz"},   {"3000", false, "Cole"},  {"9999", false, "Muñoz"}};
    // Baker is outside the range, so both that name and 3000 stop at Cole, the next by name and by
    // PS ID.
    for (const auto& each : cases) {
        StudentBrowser browser = open();
        EXPECT_EQ(search(store, browser, each.entry).found, each.found) << each.entry;
        EXPECT_EQ(browser.student().lname, each.stopsAt) << each.entry;
    }
}

} // namespace
} // namespace zarn

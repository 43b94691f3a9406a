/*
 * Drives the academic and artistic mass change menus as a user would and reads the students back
 * to see who was changed. A screen's choices of school, grades or dates narrow the students, its
 * action or new value is applied to those left, and the result is told in a confirmation or on the
 * line. The serving actions are also tried without a screen, through their selects and change
 * functions. Most tests add students who should be passed over next to those who should be taken,
 * so a selection that is too wide fails as surely as one that is too narrow.
 */
#include "maintenance/mass_change_menus.h"
#include "maintenance/mass_changes.h"
#include "records/code_tables.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::HasSubstr;

constexpr std::string_view finished = "Operation Complete Confirmation";
constexpr std::string_view noneMatched = "No student matched: nothing was changed.";

class MassChanges : public ScreenTest {
protected:
    // The status is always set to GT-AB, but grade and school only where the caller left them
    // empty. A student who must lack a gifted status or a school is therefore added with add
    // instead.
    RecordId addGifted(Student student) {
        student.gtstatus = "GT-AB";
        student.grade = student.grade.empty() ? Grade("4") : student.grade;
        student.sch_code = student.sch_code.empty() ? SchoolCode("12-34-010") : student.sch_code;
        return add(student);
    }
};

TEST_F(MassChanges, EachServingActionReachesItsOwnCodes) {
    // One row for each action in menu order: the serving codes it takes in, then the code it sets.
    // The order matters, since the screens pick actions by number, such as 10 for Yes-Moved to
    // No-LeftDist.
    const Row expected{
        "Yes Yes-Moved Yes-Rmvd-Adm Yes-Rmvd-S/P > No-Admin",
        "Yes-Moved > Yes",
        "No-NextYear No-APStudent No-LeftDist No-Admin No-Stu/Par No-Other > Yes",
        "No-Admin > Yes",
        "No-APStudent > Yes",
        "No-LeftDist > Yes",
        "No-NextYear > Yes",
        "No-Other > Yes",
        "No-Stu/Par > Yes",
        "Yes-Moved > No-LeftDist",
    };
    Row effects;
    for (const MassAction& action : servingActions(values)) {
        std::string reached;
        for (const std::string& code : shippedItems(shipped::gtserve)) {
            // Without a gifted status no serving code is enough to be selected.
            EXPECT_FALSE(action.effect.selects({.gtstatus = "Met-B", .gtserve = code}));
            reached +=
                action.effect.selects({.gtstatus = "GT-96", .gtserve = code}) ? code + " " : "";
        }
        // The change is applied to a student with no serving code, so what is read back can only
        // be the code the action sets.
        Student student{.gtstatus = "GT-96"};
        action.effect.change(student);
        effects.push_back(reached + "> " + student.gtserve.str());
    }
    EXPECT_EQ(effects, expected);
}

TEST_F(MassChanges, TheMovedOfOneSchoolAllGoToLeftDistrict) {
    // These three get IDs 1 to 3, which the checks at the end use to tell them from the two who
    // must stay.
    for (const char* name : {"C", "A", "B"}) {
        addGifted({.lname = name, .gtserve = "Yes-Moved"});
    }
    // Grade 1 lies outside the grades the screen starts with, which the test leaves alone.
    addGifted({.lname = "Too young", .grade = "1", .gtserve = "Yes-Moved"});
    addGifted({.lname = "Elsewhere", .sch_code = "12-34-020", .gtserve = "Yes-Moved"});
    run(MassAcad, [&](User& user) {
        user.press("1");
        EXPECT_EQ(user.valueOf("Action"), "01. Set Gifted to Not Serving - Admin");
        user.pick("School", "12-34-010");
        user.press("c"); // a letter in a list is no hot key here
        EXPECT_EQ(user.title(), "Mass Change Academic Screen");
        user.press("Enter"); // the default button is Return
        user.press("1");
        user.pick("Action", "10.");
        user.click("Continue");
        EXPECT_EQ(user.title(), finished);
        EXPECT_THAT(user.text(), HasSubstr("3 students were changed."));
        // The three now hold No-LeftDist, so the same action finds nobody, and the screen stays
        // open with the reason on its line.
        user.press("Enter 1");
        user.pick("Action", "10.");
        user.click("Continue");
        EXPECT_EQ(user.line(), noneMatched);
        EXPECT_EQ(user.title(), "Mass Change Academic Screen");
        user.press("Esc 0");
        EXPECT_TRUE(user.isDone());
    });
    for (const Student& student : everyone()) {
        EXPECT_EQ(student.gtserve, student.id <= 3 ? "No-LeftDist" : "Yes-Moved");
        // Setting No-LeftDist changes the school name along with the code, for the changed
        // students alone.
        EXPECT_EQ(student.school == "Left District", student.id <= 3);
    }
}

TEST_F(MassChanges, TheStrengthScreenStartsOnTheFirstSchoolAndChangesTheServed) {
    // Yes-Rmvd-Adm still counts as served, so this student is changed while the one with No-Admin
    // is not.
    const RecordId served = addGifted({.gtserve = "Yes-Rmvd-Adm", .gtmodel = "B"});
    const RecordId notServed = addGifted({.gtserve = "No-Admin", .gtmodel = "B"});
    // With no school code, this student must stay out even when the School choice is empty.
    const RecordId noSchool = add({.grade = "4", .gtserve = "Yes", .gtmodel = "B"});
    run(MassAcad, [&](User& user) {
        user.press("2");
        user.pick("Strength", "M");
        user.press("Alt+C Enter");
        EXPECT_EQ(fetch(served).gtmodel, "M Math");
        user.press("2");
        user.pick("Strength", "M");
        user.press("Alt+C");
        // A student who matched but already held the value gets a different line from the one for
        // no match at all.
        EXPECT_EQ(user.line(), "1 student matched, and held that already: nothing was changed.");
        // No strength is picked this time, so the value the screen starts with, None, is stored
        // over M Math.
        user.press("Esc 2 Alt+C Enter 3");
        EXPECT_EQ(user.valueOf("School"), "12-34-010 Alder Elementary");
        user.press("Esc");

        // With the school list emptied the screen must still open, with a blank School that takes
        // in nobody.
        store.schadd1.clear();
        user.press("2");
        EXPECT_EQ(user.valueOf("School"), "");
        user.press("Alt+C");
        EXPECT_EQ(user.line(), noneMatched);
        user.press("Esc");
        EXPECT_THAT(user.text(), HasSubstr("Academic Mass Update/Change Menu"));
    });
    EXPECT_EQ(fetch(served).gtmodel, "  None");
    EXPECT_EQ(fetch(notServed).gtmodel, "B");
    EXPECT_EQ(fetch(noSchool).gtmodel, "B");
}

TEST_F(MassChanges, AReviewTeamIsOverwrittenOnlyOnRequest) {
    // The five differ in one point each: no team, a team behind leading blanks, a plain team, a
    // date one day early, and a status that is not gifted.
    addGifted({.zarn_date = today});
    addGifted({.zarn_date = today, .reviewteam = "     late"});
    addGifted({.zarn_date = today, .reviewteam = "Old"});
    addGifted({.zarn_date = {2026, 3, 14}});
    add({.grade = "4", .gtstatus = "Met-A", .zarn_date = today});
    const auto teams = [&] {
        Row texts;
        for (const Student& student : everyone()) {
            texts.push_back(student.reviewteam.str());
        }
        return texts;
    };
    run(MassAcad, [&](User& user) {
        user.press("3");
        user.fill("Change Review Team to:", "New");
        user.press("Alt+C");
        EXPECT_THAT(user.text(), HasSubstr("2 students were changed."));
        user.press("Enter");
        // A team that begins with blanks counts as empty and is replaced without the overwrite,
        // while Old is kept. The fourth student falls outside the starting dates.
        EXPECT_EQ(teams(), (Row{"New", "New", "Old", "", ""}));
        user.press("3");
        // An empty Beginning Date sets no lower limit, so the student dated 03/14/2026 is now
        // taken in as well.
        user.fill("Beginning Date", "");
        user.fill("Change Review Team to:", "All");
        user.fill("Overwrite if data exists (T-rue/F-alse)", "t");
        user.press("Alt+C Enter 3");
        user.fill("Beginning Date", "01/01/2020");
        user.fill("Ending Date", "12/31/2020");
        user.press("Alt+C");
        EXPECT_EQ(user.line(), noneMatched);
        EXPECT_EQ(user.title(), "Academic Review Team Mass Change Selection Screen");
    });
    // The last run, over the dates of 2020, changed nothing, and the student with Met-A was never
    // reached.
    EXPECT_EQ(teams(), (Row{"All", "All", "All", "All", ""}));
}

TEST_F(MassChanges, AnArtisticActionMovesOneStatusOfOneArea) {
    Student student{.grade = "4"};
    // Dance and Music hold the same status, so an action that reached beyond its own area would
    // show in Dance.
    student.arts[Dance].status = student.arts[Music].status = "Ineligible";
    student.arts[VisualArts].status = "currently serving";
    student.id = add(student);
    run(MassArt, [&](User& user) {
        user.press("1");
        EXPECT_EQ(user.valueOf("Action"),
                  "01. Dance - Set Currently Serving to Not Currently Serving");
        user.pick("Action", "11.");
        user.press("Alt+C Enter 1");
        user.pick("Action", "13.");
        user.press("Alt+C");
        EXPECT_EQ(user.line(), noneMatched);
    });
    // Comparing the whole record proves that Music's status is the one thing changed. The student
    // has neither school code nor gifted status, and is taken in all the same.
    student.arts[Music].status = "Reassess/Rescreen";
    EXPECT_EQ(fetch(student.id), student);
}

// Each screen, with choices that can take in nobody: its menu item, what is typed and the refusal.
TEST_F(MassChanges, ChoicesThatTakeInNobodyAreRefusedOnTheScreen) {
    const Date july{2026, 7, 1};
    // Grade 4 lies between the crossed grades 5 and 3, and the date equals the Beginning Date
    // typed below, so a screen that swapped or ignored a limit would find someone to change.
    Student student{.grade = "4", .gtserve = "Yes", .zarn_date = july};
    student.arts[Dance].status = "Currently Serving";
    addGifted(student);
    const std::vector<Student> before = everyone();
    const std::string grades = "The High Grade is below the Low Grade, so no student can be "
                               "chosen. Nothing was changed.";
    const std::string dates = "The Beginning Date is after the Ending Date, so no student can be "
                              "chosen. Nothing was changed.";
    struct Case {
        void (*menu)(Context&);
        const char* item;
        std::vector<std::pair<const char*, const char*>> typed;
        std::string refusal;
    };
    // Crossed limits get their own refusal rather than the line for no match. An empty Ending Date
    // is refused too, although an empty Beginning Date is allowed, because an empty date sorts
    // before every other.
    const std::vector<Case> cases{
        {MassAcad, "1", {{"Low Grade", "5"}, {"High Grade", "3"}}, grades},
        {MassAcad, "2", {{"Low Grade", "5"}, {"High Grade", "3"}}, grades},
        {MassAcad, "3", {{"Low Grade", "5"}, {"High Grade", "3"}}, grades},
        {MassAcad, "3", {{"Beginning Date", "07/01/2026"}, {"Ending Date", "06/30/2026"}}, dates},
        {MassAcad,
         "3",
         {{"Beginning Date", "07/01/2026"}, {"Ending Date", ""}},
         "An empty Ending Date comes before every Beginning Date, so no student can be chosen. "
         "Nothing was changed."},
        {MassArt, "1", {{"Low Grade", "5"}, {"High Grade", "3"}}, grades},
    };
    for (const Case& each : cases) {
        run(each.menu, [&](User& user) {
            user.press(each.item);
            const std::string title = user.title();
            for (const auto& [label, value] : each.typed) {
                // Grades are chosen from a list, whereas dates are typed.
                if (std::string_view(label).ends_with("Grade")) {
                    user.pick(label, value);
                } else {
                    user.fill(label, value);
                }
            }
            // The review team screen names its button Change; the others use Continue.
            user.click(title.starts_with("Academic Review") ? "Change" : "Continue");
            EXPECT_EQ(user.line(), each.refusal) << title;
            EXPECT_EQ(user.title(), title);
            user.press("Esc");
        });
    }
    EXPECT_EQ(everyone(), before);
}

TEST_F(MassChanges, ClearingAnAreaAsksFirstAndLeavesAllElse) {
    Student student = studentWithEveryField();
    // The ID is kept in the local copy so that the whole record can be compared later.
    student.id = add(student);
    const RecordId blank = add({.lname = "Nothing in the arts"});
    // A deleted student with Drama data must be neither counted nor cleared, since the record can
    // still be brought back.
    Student gone{.deleted = true, .lname = "Gone"};
    gone.arts[Drama].status = "Currently Serving";
    gone.id = add(gone);
    const std::vector<Student> before = everyone();
    run(MassArt, [&](User& user) {
        user.click("4. Clear Artistic Data");
        user.clickAgain("4. Visual Arts"); // a double click must not erase what comes under it
        EXPECT_THAT(user.text(), HasSubstr("Clear All Artistic Information Menu"));
        for (const char* keeps : {"Esc", "Enter", "n Enter"}) {
            user.click("2. Drama");
            EXPECT_EQ(user.title(), "Clear Drama");
            // Just the student with every field filled is counted: one of the others has no Drama
            // data and the other is deleted.
            EXPECT_THAT(user.text(), HasSubstr("The Drama data of 1 student will be erased"));
            EXPECT_EQ(user.valueOf("Continue"), "N");
            user.press(keeps);
            EXPECT_EQ(everyone(), before) << keeps;
        }
        user.click("2. Drama");
        user.press("y Enter");
        // The values left by clearing do not count as data, so a second attempt finds nobody and
        // asks nothing.
        user.click("2. Drama");
        EXPECT_EQ(user.line(), "No student holds Drama data: nothing was changed.");
    });
    // A cleared area is not blank: it holds Ineligible and N/A. The other areas and fields must
    // equal what was added.
    student.arts[Drama] = {.status = "Ineligible", .model = "N/A"};
    EXPECT_EQ(fetch(student.id), student);
    EXPECT_EQ(fetch(blank).arts[Drama], student.arts[Drama]);
    EXPECT_EQ(fetch(gone.id), gone);
}

} // namespace
} // namespace zarn

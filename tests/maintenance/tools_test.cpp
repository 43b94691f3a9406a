/*
 * Drives the data repair tools, mostly by key presses on their menus and in places by direct
 * calls, and compares the stored students with what should have changed. A screen test adds its
 * students first, works inside the callback given to run, and checks records through fetch,
 * everyone or the helpers of the fixture. Refusals are tested as closely as changes: the line or
 * dialog must say why, and the records must be as before. The expected texts are written for a
 * today of 03/15/2026, and the key sequences depend on menu numbers, default answers and where the
 * keys before them left the cursor.
 */
#include "maintenance/duplicate_results.h"
#include "maintenance/maintenance_menu.h"
#include "maintenance/record_tools.h"
#include "maintenance/test_dates.h"
#include "maintenance/tools_menu.h"
#include "records/code_tables.h"
#include "store/staging.h"
#include "support/screen_fixture.h"

#include <random>
#include <set>

namespace zarn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Adds two views of the whole store to the screen fixture. Comparing a complete column or list of
// names catches a tool that also touches a student it should have left alone, which a check of
// single records would miss.
class Tools : public ScreenTest {
protected:
    // Width is deduced from the member pointer, so one helper serves text fields of different
    // lengths. The result has one text for each student in the order of everyone, deleted students
    // included, which is why the expected rows below end with the value of a deleted one.
    template <std::size_t Width>
    Row all(Text<Width> Student::*member) const {
        Row texts;
        for (const Student& student : everyone()) {
            texts.push_back((student.*member).str());
        }
        return texts;
    }

    // The filter leaves only the deleted students, so an empty Row means that nobody is deleted.
    Row deleted() const { return lastNames(store.gtdata.ids({.deleted = Deleted::Only})); }
};

TEST_F(Tools, TheResetsAskFirstAndSpareTheDeleted) {
    // The four codes differ only in case, length or a leading space. A reset that folded case or
    // trimmed would therefore clear more than one of them.
    for (const char* code : {"AB", "ab", "A", " A"}) {
        add({.flag = true, .gtflag = code});
    }
    const RecordId gone = add({.deleted = true, .flag = true, .gtflag = "A"});
    run(DELTOOLS, [&](User& user) {
        // The first Enter accepts the default answer and the n refuses outright; both must leave
        // every flag and code as it was.
        user.press("2 1 Enter 2 n Enter");
        EXPECT_TRUE(fetch(1).flag);
        for (const char* code : {"ab", "A"}) {
            user.press("3");
            user.type(code);
            user.press("Enter y Enter");
        }
        // Typing "ab" cleared the second student alone and "A" the third alone: "AB" and " A"
        // survive, so the match is exact. The last "A" belongs to the deleted student.
        EXPECT_EQ(all(&Student::gtflag), (Row{"AB", "", "", " A", "A"}));
        user.press("2 y Enter 1 y Enter");
    });
    EXPECT_EQ(all(&Student::gtflag), (Row{"", "", "", "", "A"}));
    EXPECT_FALSE(fetch(1).flag);
    EXPECT_TRUE(fetch(gone).flag);
}

TEST_F(Tools, EachResetSaysHowManyStudentsHoldWhatItTakesAndAsksNothingOfNone) {
    for (const char* code : {"AB", "ab", "A", " A"}) {
        add({.flag = true, .gtflag = code});
    }
    // This student has neither flag nor code, so the counts of 4 and 3 expected below show that
    // the dialogs count holders and not all students.
    add({.lname = "Neither"});
    const RecordId gone = add({.deleted = true, .flag = true, .gtflag = "A"});
    run(DELTOOLS, [&](User& user) {
        // Where nobody holds what it would reset, the menu stays in front and its line says so.
        const auto expectNothingDone = [&](std::string_view line) {
            EXPECT_EQ(user.line(), line);
            EXPECT_THAT(user.text(), HasSubstr("Reset Fields Menu"));
        };
        // The 2 opens the reset menu, which stays open for the rest of the test; that is why the
        // later steps press only the number of a reset.
        user.press("2 1");
        EXPECT_THAT(user.text(),
                    HasSubstr("All Flags will be reset\n4 students have the Flag set."));
        EXPECT_EQ(user.valueOf("Continue"), "N");
        // Esc leaves the question without a reset, so the four flags are still there when reset 1
        // is confirmed further down.
        user.press("Esc 3");
        user.type("A");
        user.press("Enter");
        EXPECT_THAT(user.text(),
                    HasSubstr("All WildCards set to \"A\" will be reset\n1 student holds it."));
        user.press("y Enter");
        EXPECT_EQ(all(&Student::gtflag), (Row{"AB", "ab", "", " A", "", "A"}));
        // "A" was cleared just above and is now held only by a deleted student, "zz" was held by
        // nobody, and an empty code is refused with its own line instead of matching the students
        // without a code.
        for (const auto& [code, line] : std::vector<std::pair<std::string, std::string>>{
                 {"A", "No student holds the WildCard \"A\": nothing was changed."},
                 {"zz", "No student holds the WildCard \"zz\": nothing was changed."},
                 {"", "No WildCard was typed: nothing was changed."}}) {
            user.press("3");
            user.type(code);
            user.press("Enter");
            expectNothingDone(line);
        }
        // Three holders remain of the four, because "A" was already reset: "AB", "ab" and " A".
        user.press("2");
        EXPECT_THAT(user.text(),
                    HasSubstr("All WildCards will be reset\n3 students hold a WildCard."));
        user.press("y Enter 1 y Enter 1");
        expectNothingDone("No student has the Flag set: nothing was changed.");
        user.press("2");
        expectNothingDone("No student holds a WildCard: nothing was changed.");
    });
    EXPECT_EQ(all(&Student::gtflag), (Row{"", "", "", "", "", "A"}));
    // The flag is expected on exactly one student, the deleted one, whose code "A" also survived.
    for (const Student& student : everyone()) {
        EXPECT_EQ(student.flag, student.id == gone) << student.id;
    }
}

TEST_F(Tools, ClearGpaAsksFirstAndTakesOnlyTheLowOnes) {
    // The limit lies between 3.74 and 3.75, and 3.75 itself stays. Of the six values only 3.74 and
    // 2.5 count as low; 0.00 and an empty GPA are not taken, which gives the 2 students in the
    // question.
    for (const char* gpa : {"3.74", "2.5", "3.75", "4.00", "0.00", ""}) {
        add({.pd_gr = gpa, .pd_g = "6", .pd_gr_d = today});
    }
    add({.deleted = true, .pd_gr = "3.1"});
    const std::vector<Student> before = everyone();
    run(DELTOOLS, [&](User& user) {
        user.press("7 2");
        // Three ways of not agreeing: leaving the question, accepting its default N, and typing n.
        // Whole records are compared after each, so a partial change would show as well.
        for (const char* keeps : {"Esc", "Enter", "n Enter"}) {
            user.press("1");
            EXPECT_THAT(user.text(),
                        HasSubstr("The GPAs below 3.75 of 2 students will be deleted"));
            EXPECT_EQ(user.valueOf("Continue"), "N");
            user.press(keeps);
            EXPECT_EQ(everyone(), before) << keeps;
        }
        user.press("1 y Enter 1");
        EXPECT_EQ(user.line(), "No student has a GPA below 3.75: nothing was changed.");
    });
    // The bell count covers the whole run, so neither the three declined questions nor the
    // confirmed deletion may add a ring to the single one expected.
    EXPECT_EQ(bells, 1);
    EXPECT_EQ(all(&Student::pd_gr), (Row{"", "", "3.75", "4.00", "0.00", "", "3.1"}));
    // The whole record is compared with an empty one: pd_g and pd_gr_d must go together with
    // pd_gr, or a grade and a date would stay behind without their GPA.
    EXPECT_EQ(fetch(1), (Student{.id = 1}));
}

TEST_F(Tools, MassDeleteTakesTheLongGoneAndRecoveryBringsThemBack) {
    // This is the date that the screen offers by default, four years before today, so a plain
    // Enter accepts it. The comparison is strict: 3/14/2022 is deleted and 3/15/2022 is kept. A
    // student without an update date counts as long gone.
    const Date cutOff{2022, 3, 15};
    add({.lname = "Old", .sch_code = leftDistrictCode, .l_update = {2022, 3, 14}});
    add({.lname = "Undated", .sch_code = leftDistrictCode});
    add({.lname = "Gifted", .sch_code = leftDistrictCode, .gtstatus = "GT-AB"});
    add({.lname = "On the day", .sch_code = leftDistrictCode, .l_update = cutOff});
    add({.lname = "At school", .sch_code = "12-34-010", .del_d = cutOff});
    run(DELTOOLS, [&](User& user) {
        // The answers are, in order, the date, whether to include the ZARNed, and the
        // confirmation. Here the last one is left at its default, so nothing is deleted although
        // the ZARNed were included.
        user.press("4 Enter y Enter Enter");
        EXPECT_EQ(deleted(), Row{});
        // With the second question left at its default, the student whose gtstatus is "GT-AB" is
        // spared.
        user.press("4 Enter Enter y Enter");
        EXPECT_EQ(deleted(), (Row{"Old", "Undated"}));
        // This round includes the ZARNed and so adds the third deleted student. The 6 then opens
        // the recovery grid, which lists all three.
        user.press("4 Enter y Enter y Enter 6");
        EXPECT_EQ(user.gridRows().size(), 3U);
        // Space toggles a row. The first row is toggled once and comes back; the second is toggled
        // twice, which cancels out. Only "Gifted" is missing from the deleted afterwards.
        user.press("Space Down Space Space Esc");
    });
    EXPECT_EQ(deleted(), (Row{"Old", "Undated"}));
    EXPECT_EQ(fetch(1).del_d, today);
    // Recovery must also clear the deletion date that the mass deletion had set.
    EXPECT_EQ(fetch(3).del_d, Date());
    EXPECT_EQ(fetch(5).del_d, Date());
}

TEST_F(Tools, MassDeleteSaysHowManyItDeletesAndRefusesADateAfterToday) {
    add({.lname = "Old", .sch_code = leftDistrictCode, .l_update = {2022, 3, 14}});
    add({.lname = "Undated", .sch_code = leftDistrictCode});
    add({.lname = "Gifted", .sch_code = leftDistrictCode, .gtstatus = "GT-AB"});
    add({.lname = "Lately", .sch_code = leftDistrictCode, .l_update = today});
    add({.lname = "At school", .sch_code = "12-34-010"});
    run(DELTOOLS, [&](User& user) {
        user.press("4");
        // One day after today is the smallest date to be refused. Today itself is accepted further
        // down.
        user.fill("Date", "03/16/2026");
        user.press("Enter");
        EXPECT_EQ(user.line(), "A date after today, 03/15/2026, would delete the students of Left "
                               "District however lately they left. Esc takes back what you typed.");
        // Esc here only restores the default date and keeps the screen open, as the next check
        // shows. The Esc after the question gives up the deletion.
        user.press("Esc");
        EXPECT_EQ(user.valueOf("Date"), "03/15/2022");
        user.press("Enter Enter");
        EXPECT_THAT(user.text(), HasSubstr("2 students of Left District, last updated before "
                                           "03/15/2022 and not ZARNed, will be deleted."));
        EXPECT_EQ(user.valueOf("Continue"), "N");
        user.press("Esc");
        EXPECT_EQ(deleted(), Row{});

        user.press("4");
        user.fill("Date", today.text());
        // The y includes the ZARNed, so the count rises from 2 to 3 and the words about them drop
        // out of the question. "Lately" was updated today, which is not before today, and is not
        // counted.
        user.press("Enter y Enter");
        EXPECT_THAT(user.text(), HasSubstr("3 students of Left District, last updated before "
                                           "03/15/2026, will be deleted."));
        user.press("n Enter");
        EXPECT_EQ(deleted(), Row{});

        user.press("4 Enter Enter y Enter");
        EXPECT_EQ(deleted(), (Row{"Old", "Undated"}));
        // "Gifted" still matches the date but is left out by the default answer, so nobody is left
        // to delete and the tool returns to its menu without asking for confirmation.
        user.press("4 Enter Enter");
        EXPECT_EQ(user.line(), "No student matched: nothing was changed.");
        EXPECT_THAT(user.text(), HasSubstr("Tools Menu"));
    });
}

TEST_F(Tools, TheGridOfAllDataTakesOnlyWhatAFieldCanHold) {
    add({.lname = "Young"});
    Student ash{
        .psid = 5, .lname = "Ash", .grade = "3", .dob = {2016, 1, 1}, .refrd_d = {2025, 10, 1}};
    ash.id = add(ash);
    run(DELTOOLS, [&](User& user) {
        // Moves right from wherever the last call stopped, so the calls below must keep their
        // order: 0 stays in the same column. It returns the line of the screen, which is empty
        // when the value was stored.
        const auto enter = [&](int columnsOn, std::string_view text) {
            for (int i = 0; i < columnsOn; ++i) {
                user.press("Right");
            }
            user.press("Enter");
            user.type(text);
            user.press("Enter");
            std::string line = user.line();
            if (!line.empty()) {
                user.press(
                    "Tab Esc"); // the cell holds on to what it refused, until that is given up
            }
            return line;
        };
        user.press("5");
        // The grid shows one column for each field, so this number changes whenever a field is
        // added or removed.
        EXPECT_EQ(user.gridHeadings().size(), 211U);
        const std::string notAnId = "psid: Not an ID: an ID is digits alone, up to 12.";
        // One text has a letter and the other has 13 digits, one more than the limit of 12; both
        // must get the same refusal.
        EXPECT_THAT(enter(0, "12x"), StartsWith(notAnId));
        EXPECT_THAT(enter(0, "1234567890123"), StartsWith(notAnId));
        EXPECT_THAT(enter(4, "100"), StartsWith("grade: Not a grade"));
        EXPECT_THAT(enter(4, "2/30/2016"), StartsWith("dob: Not a date"));
        EXPECT_EQ(fetch(ash.id), ash);
        // The year 2016 is a leap year, so February 29 is stored where February 30 was refused
        // just before.
        EXPECT_EQ(enter(0, "2/29/2016"), "");
        EXPECT_THAT(enter(1, "ñ"), StartsWith("gender: Not a code: a code is letters and digits"));
        EXPECT_THAT(enter(0, "FF"), StartsWith("gender: Too long for its field"));
        // A lower-case letter is accepted and stored as a capital, as the final comparison with
        // "F" shows.
        EXPECT_EQ(enter(0, "f"), "");
        EXPECT_THAT(enter(13, "x"), StartsWith("refrd: Not T or F: it is T or F."));
        // The letter is typed straight into the cell and the grid is closed without Enter. The
        // value must be stored all the same, which the final check of refrd proves.
        user.type("t");
        user.press("Ctrl+W");
        EXPECT_THAT(user.text(), HasSubstr("Tools Menu"));
    });
    ash.dob = {2016, 2, 29};
    ash.gender = "F";
    ash.refrd = true;
    EXPECT_EQ(fetch(ash.id), ash);
}

TEST_F(Tools, TheGridOfAllDataRefusesWhatWouldLoseAResultAsStudentDataDoes) {
    const Date tested{2025, 10, 20};
    Student ash{.lname = "Ash", .pd_gr = "3.80", .pd_g = "6", .pd_gr_d = tested};
    ash.aptitude[0] = {.name = "CogAT", .composite = "97", .grade = "4", .date = tested};
    ash.achievement[0] = {.reading = "90"}; // stored without its test and date, as restored
    ash.id = add(ash);
    // A date or a test name may not be emptied while the row still has a score, since the result
    // would then have no date or no test to belong to.
    const std::string noDate = "Aptitude row 1 holds a score but no date";
    const std::string noTest = "Aptitude row 1 holds a score but no test name";
    // The kept range starts in 2000 for aptitude results and in 2010 for the GPA; the edits try
    // the last day before each start.
    const std::string testsKept = "Only results dated 01/01/2000 to 06/30/2026 are kept.";
    const std::string othersKept = "Only results dated 01/01/2010 to 06/30/2026 are kept.";
    struct Edit {
        std::string field;
        std::string typed;
        std::string refusal; ///< the beginning of the line; empty for an edit that is stored
    };
    // The order matters, because stored edits build on each other. Near the end da01c removes the
    // only score of the row, and only then can da01d and da01n be emptied, which were refused at
    // the start. A date that is both after today and outside the kept range, such as 10/01/2062,
    // must get the message about today.
    const Edit edits[] = {
        {"da01d", "", noDate},
        {"da01n", "", noTest},
        {"da01d", "10/01/2062", "da01d: Aptitude date 10/01/2062 is after today, 03/15/2026."},
        {"da02d", "12/31/1999", testsKept},
        {"da02c", "50", "Aptitude row 2 holds a score but no date"},
        {"da05o", "50", "Aptitude row Enter-> holds a score but no date"},
        {"pd_gr_d", "12/31/2009", othersKept},
        {"pd_gr_d", "", "the GPA holds a score but no date"},
        {"ptp_d", "07/01/2026", "ptp_d: Performance Task Pri date 07/01/2026 is after today"},
        {"ptp_v", "16", "Performance Task Pri holds a score but no date"},
        {"dad", "10/01/2062", "dad: Dimension A date 10/01/2062 is after today"},
        {"db01m", "80", ""},       // the row lacked its date before
        {"dad", "12/31/1999", ""}, // a summary, which no evaluation removes
        {"da01d", "10/21/2025", ""},
        {"da01c", "", ""},
        {"da01d", "", ""}, // no score is left to lose
        {"da01n", "", ""},
    };
    // Remembers the column of the cursor between edits. The grid does not go back to the first
    // column after an edit, so each move is counted from here.
    std::size_t column = 0;
    run(DELTOOLS, [&](User& user) {
        user.press("5");
        for (const auto& [field, typed, refusal] : edits) {
            // The index of a field in studentFields is also its column in the grid, so a change in
            // the order of fields needs no change here.
            const auto named = std::ranges::find(studentFields(), field, &StudentField::name);
            const auto wanted = static_cast<std::size_t>(named - studentFields().begin());
            for (; column < wanted; ++column) {
                user.press("Right");
            }
            for (; column > wanted; --column) {
                user.press("Left");
            }
            user.press("Enter");
            // The old text must be removed first. For an edit whose typed text is empty, this is
            // the whole edit.
            user.press("Ctrl+A Backspace");
            user.type(typed);
            user.press("Enter");
            if (refusal.empty()) {
                EXPECT_EQ(user.line(), "") << field;
            } else {
                EXPECT_THAT(user.line(), testing::StartsWith(refusal)) << field << " " << typed;
                EXPECT_EQ(fetch(ash.id), ash) << field;
                user.press("Esc");
                // After Esc the cell must show the stored value again and not the refused text.
                EXPECT_EQ(user.gridRows().at(0).at(column), toText(named->get(ash)));
            }
        }
        user.press("Ctrl+W");
    });
    ash.achievement[0].math = "80";
    ash.dad = {1999, 12, 31};
    // The score, name and date were emptied one by one, so only the grade of the first aptitude
    // row is left.
    ash.aptitude[0] = {.grade = "4"};
    EXPECT_EQ(fetch(ash.id), ash);
}

TEST_F(Tools, FixDbfErrorReplacesDamagedStagingAndRebuildsTheSchoolList) {
    add({.lname = "Lee"});
    // These bytes are no database, so the tool has to replace the file and not merely empty its
    // tables.
    folder.write("staging.db", std::string(5000, 'x'));
    store.school.clear();
    run(DELTOOLS, [](User& user) { user.press("1"); });
    // Opening the file again proves that it is a usable database now. The student must survive,
    // since only staging and the school list are rebuilt.
    EXPECT_TRUE(Staging(folder.path()).starcsv.all().empty());
    EXPECT_EQ(store.school.all().size(), 5U);
    EXPECT_EQ(all(&Student::lname), Row{"Lee"});
}

TEST_F(Tools, ADateIsCorrectedOnlyWhereNameAndDateBothMatch) {
    const Date wrong{2025, 1, 2};
    const Date right{2025, 2, 1};
    Student s{.pd_gr_d = wrong,
              .daname = "CogAT",
              .dad = wrong,
              .dbname = "Iowa",
              .dbd = wrong,
              .dcname = "PTA Pri",
              .dcd = wrong};
    // The first name matches "CogAT" despite its leading space, its capitals and the 7 after it.
    // The second has the right name but another date, and the third the right date but another
    // name, so neither may move.
    s.aptitude = {{{.name = " COGAT 7", .date = wrong},
                   {.name = "CogAT", .date = today},
                   {.name = "NGAT", .date = wrong}}};
    s.achievement.back() = {.name = "MAP", .date = wrong};
    s.ptp.date = s.pti.date = wrong;
    // The same results are stored twice, once without a gifted status and once with "GT-AC". The
    // summary dates dad, dbd and dcd are corrected only for the second student.
    const RecordId notGifted = add(s);
    s.gtstatus = "GT-AC";
    s.id = add(s);

    // A summary counts as a result of its own only where no kept result was changed with it.
    struct Correction {
        TestName name;
        std::vector<Date*> dates;
        std::size_t results;
    };
    // "CogAT" changes one kept result of each student, so 2, and the moved dad is not counted.
    // "PTA" changes ptp and pti of both, so 4, without dcd. "Iowa" has no kept result, so the one
    // summary of the gifted student counts as 1.
    for (const auto& [name, dates, results] :
         std::vector<Correction>{{"CogAT", {&s.aptitude[0].date, &s.dad}, 2},
                                 {"MAP", {&s.achievement.back().date}, 2},
                                 {"PTA", {&s.ptp.date, &s.pti.date, &s.dcd}, 4},
                                 {"GPA", {&s.pd_gr_d}, 2},
                                 {"Iowa", {&s.dbd}, 1}}) {
        EXPECT_EQ(correctTestDates(store, {name, wrong, right}, today), results) << name.view();
        // The pointers lead into s, the expected record, so the corrections add up there and each
        // comparison also covers all the earlier ones.
        for (Date* date : dates) {
            *date = right;
        }
        EXPECT_EQ(fetch(s.id), s) << name.view();
    }
    EXPECT_EQ(fetch(notGifted).dad, wrong);

    // One date lies a day past the end of the kept range and the other a day before its start for
    // a GPA. The first is also after today, yet the message about the range comes first here.
    for (const DateCorrection& losing : {DateCorrection{"NGAT", wrong, {2026, 7, 1}},
                                         DateCorrection{"GPA", right, {2009, 12, 31}}}) {
        EXPECT_THAT(failureOf([&] { correctTestDates(store, losing, today); }),
                    testing::StartsWith("Only results dated"));
    }
    // Within the window, but after today: no result can have been given then.
    EXPECT_THAT(failureOf([&] {
                    correctTestDates(store, {"NGAT", wrong, {2026, 6, 1}}, today);
                }),
                testing::StartsWith("The new date 06/01/2026 is after today, 03/15/2026"));
    for (const DateCorrection& blank :
         {DateCorrection{"NGAT", {}, right}, DateCorrection{"NGAT", wrong, {}}}) {
        EXPECT_THAT(failureOf([&] { correctTestDates(store, blank, today); }),
                    testing::StartsWith("Both dates are needed"));
    }
    // The insert into testadd is made to fail while "NGAT" still has a date to correct. The
    // student must then be unchanged, so the correction and that insert succeed or fail together.
    makeFail("INSERT ON testadd");
    EXPECT_NE(failureOf([&] { correctTestDates(store, {"NGAT", wrong, right}, today); }), "");
    EXPECT_EQ(fetch(s.id), s);
}

TEST_F(Tools, OnlyACorrectionThatChangesIsLoggedAndEachSaysWhatItChanged) {
    const Date wrong{2025, 1, 2};
    Student s{.pd_gr_d = wrong};
    // "NGAT" is there to be left alone: its date, 01/03/2025, is typed below for another test and
    // must find nothing.
    s.aptitude = {{{.name = "CogAT", .date = wrong}, {.name = "NGAT", .date = {2025, 1, 3}}}};
    add(s);
    add(s);
    run(mantmenu, [&](User& user) {
        user.press("7 3");
        // What the screen's line says, or else the dialog that the change ended in.
        const auto change = [&](std::string_view wrongText) {
            user.fill("Date to Change (i.e. 12/12/2023):", wrongText);
            user.click("Change");
            // A change that succeeds ends in a dialog with its own title, which Enter must close
            // before the next fill can reach the screen. A refusal stays on the screen and has
            // only a line.
            if (user.title() == "Change/Fix Assessment Date") {
                return user.line();
            }
            std::string dialog = user.text();
            user.press("Enter");
            return dialog;
        };
        for (const auto& [label, why] :
             {std::pair{"Change Date to (i.e. 12/12/2022):", "The new date replaces"},
              {"Date to Change (i.e. 12/12/2023):", "The date to change finds"}}) {
            // Emptying either date must be refused with the reason for that field and with the
            // cursor put back into it. Esc then restores its default, which is today for both
            // fields.
            user.fill(label, "");
            user.click("Change");
            EXPECT_THAT(user.line(), HasSubstr(why));
            EXPECT_EQ(user.focused(), label);
            user.press("Esc");
            EXPECT_EQ(user.valueOf(label), today.text());
            EXPECT_THAT(user.line(), StartsWith(today.text() + " is back in the field: " + why));
        }
        EXPECT_EQ(change(today.text()),
                  "The date to change and the new date are both 03/15/2026. Nothing was changed.");
        // The date is typed as digits alone and is taken as 02/01/2025.
        user.fill("Change Date to (i.e. 12/12/2022):", "02012025");
        const std::string unmatched = "No result of CogAT carries the date ";
        // Another test's date, a one-digit slip, and a correction made a second time.
        for (const auto& [typed, said] : std::vector<std::pair<std::string, std::string>>{
                 {"01032025", unmatched + "01/03/2025. Nothing was changed."},
                 {"01022024", unmatched + "01/02/2024. Nothing was changed."},
                 {"01022025", "Finished\n2 results were changed.\nReturn\n"},
                 {"01022025", unmatched + "01/02/2025. Nothing was changed."}}) {
            EXPECT_EQ(change(typed), said) << typed;
        }
        user.pick("Assessment:", "GPA");
        EXPECT_THAT(change("01022025"), HasSubstr("2 results were changed."));
        user.press("Alt+B 0 8");
        // The log has two rows for the six changes tried with a valid date: the four that found
        // nothing or had equal dates left no trace in it.
        EXPECT_THAT(user.gridRows(),
                    ElementsAre(Row{"Changed CogAT", "01/02/2025", "02/01/2025", "03/15/2026", ""},
                                Row{"Changed GPA", "01/02/2025", "02/01/2025", "03/15/2026", ""}));
    });
    EXPECT_EQ(fetch(1).aptitude[0].date, (Date{2025, 2, 1}));
    EXPECT_EQ(fetch(2).pd_gr_d, (Date{2025, 2, 1}));
}

TEST_F(Tools, ATestTakesNoResultOfALongerTestOfTheListThatBeginsWithIt) {
    const Date wrong{2025, 9, 9};
    const Date right{2025, 9, 10};
    // Each short name stands beside a longer one that begins with it, "SB" beside "SB5" and
    // "WJ-IV" beside "wj-iv-cog", all with the same date. A match on the beginning alone would
    // move too many.
    Student s{.daname = "SB5", .dad = wrong, .dbname = "SB", .dbd = wrong};
    s.gtstatus = "GT-AB";
    s.aptitude = {{{.name = "SB5", .date = wrong}, {.name = "wj-iv-cog", .date = wrong}}};
    s.achievement = {{{.name = "SB", .date = wrong},
                      {.name = "sb ", .date = wrong},
                      {.name = "WJ-IV", .date = wrong}}};
    s.id = add(s);
    // Each test in turn, with the dates that it leaves moved.
    const std::vector<std::tuple<std::string, std::string, std::vector<Date*>>> corrections{
        {"SB", "2 results were changed.", {&s.achievement[0].date, &s.achievement[1].date, &s.dbd}},
        {"WJ-IV", "1 result was changed.", {&s.achievement[2].date}},
        {"SB5", "1 result was changed.", {&s.aptitude[0].date, &s.dad}},
        {"WJ-IV-COG", "1 result was changed.", {&s.aptitude[1].date}},
        {"SB", "No result of SB carries the date 09/09/2025. Nothing was changed.", {}},
    };
    run(DELTOOLS, [&](User& user) {
        user.press("3");
        user.fill("Date to Change (i.e. 12/12/2023):", wrong.text());
        user.fill("Change Date to (i.e. 12/12/2022):", right.text());
        for (const auto& [test, outcome, dates] : corrections) {
            user.pick("Assessment:", test);
            EXPECT_EQ(user.valueOf("Assessment:"), test);
            user.click("Change");
            if (user.title() == "Change/Fix Assessment Date") {
                EXPECT_EQ(user.line(), outcome) << test;
            } else {
                EXPECT_THAT(user.text(), HasSubstr(outcome)) << test;
                user.press("Enter");
            }
            for (Date* date : dates) {
                *date = right;
            }
            EXPECT_EQ(fetch(s.id), s) << test;
        }
    });
}

TEST_F(Tools, EveryTestThatCanBeEnteredCanHaveItsDateFixed) {
    for (const std::string_view table : {shipped::daassess, shipped::dbassess}) {
        for (const std::string& name : shippedItems(table)) {
            // The lists may contain an empty item, which is no test and needs no counterpart.
            if (!name.empty()) {
                EXPECT_THAT(shippedItems(shipped::fixtestdate), Contains(name));
            }
        }
    }
}

// The results of equal rank that these slots hold are told apart by one score.
template <class Slots, class Member>
std::multiset<std::int64_t> scoresIn(const Slots& slots, Member score) {
    std::multiset<std::int64_t> scores;
    for (const auto& result : slots) {
        if (!result.name.empty()) {
            // Comparing numbers makes "050" and "50" the same score. Empty slots are skipped, as
            // they hold no result.
            scores.insert(wholeNumber(result.*score));
        }
    }
    return scores;
}

TEST_F(Tools, RemovingDuplicatesLeavesOneOfEveryResult) {
    // The generator has its default seed, so each run builds the same students and a failure can
    // be repeated.
    std::minstd_rand dice;
    // Yields one of as many different scores as there are kept slots. With the entry slots filled
    // as well there are more results than scores, so duplicates are certain and the distinct ones
    // still fit.
    const auto upTo = [&](std::size_t kinds) { return std::to_string(50 + dice() % kinds); };
    store.transaction([&] {
        for (int i = 0; i < 300; ++i) {
            // Every slot is filled, the entry slots too, from no more results than can be kept.
            Student s{.grade = "4"};
            for (AptitudeResult& result : s.aptitude) {
                result = {"CogAT", upTo(keptAptitudeSlots), "1", "1", "1", "1", "4", today};
            }
            for (AchievementResult& result : s.achievement) {
                // Up to two leading zeros are put before the score, since such results must also
                // be recognized as duplicates.
                const std::string zeros(dice() % 3, '0');
                result = {"MAP", zeros + upTo(keptAchievementSlots), "1", "4", today};
            }
            add(s);
        }
    });
    const std::vector<Student> before = everyone();
    run(DELTOOLS, [](User& user) { user.press("8"); });

    for (const Student& was : before) {
        const Student now = fetch(was.id);
        const auto expectOneOfEach = [&](auto slots, auto score) {
            const auto earlier = scoresIn(was.*slots, score);
            // The set holds each earlier score once, in the sorted order of the multiset. From 50,
            // 050 and 51 exactly 50 and 51 must remain: a lost result and a leftover duplicate
            // both fail.
            EXPECT_THAT(scoresIn(now.*slots, score),
                        testing::ElementsAreArray(std::set(earlier.begin(), earlier.end())));
        };
        expectOneOfEach(&Student::aptitude, &AptitudeResult::composite);
        expectOneOfEach(&Student::achievement, &AchievementResult::reading);
        EXPECT_EQ(now.gtstatus, "No");
    }
}

TEST_F(Tools, ResultsThatDifferInAnythingAreNoDuplicates) {
    const AptitudeResult one{"CogAT", "50", "50", "50", "50", "50", "4", today};
    Student student{.aptitude = {one, one, one, one}};
    // Each copy differs from the first in one thing only: the case of the name, one score, or the
    // date by a day. All four must stay, in whatever order.
    student.aptitude[1].name = "COGAT";
    student.aptitude[2].other = "51";
    student.aptitude[3].date = {2026, 3, 14};
    const RecordId id = add(student);
    removeDuplicateResults(store, values);
    EXPECT_THAT(fetch(id).aptitude, testing::UnorderedElementsAreArray(student.aptitude));
}

} // namespace
} // namespace zarn

namespace zarn {
namespace {

// A deleted student keeps his IDs, so that nobody else takes them, and comes back only while
// nobody holds them.
TEST_F(Tools, RecoverBringsNobodyBackWhoseIdAnotherStudentNowHolds) {
    const RecordId keira =
        add({.deleted = true, .psid = 100164, .lname = "Abbott", .fname = "Keira"});
    add({.psid = 100164, .stateid = 7001, .lname = "Abbott", .fname = "Gavin"});
    const RecordId nora = add({.deleted = true, .psid = 100200, .lname = "Vance", .fname = "Nora"});
    // Both of these are deleted and share a State ID. They are recovered in the order given, so
    // the first comes back and holds the ID by the time the second is tried.
    const RecordId twin = add({.deleted = true, .stateid = 7002, .lname = "One"});
    const RecordId other = add({.deleted = true, .stateid = 7002, .lname = "Two"});
    const RecordId gone = add({.deleted = true, .lname = "Gone", .sch_code = "12-34-099"});
    // One refusal does not stop the others: the student after the first refused one still comes
    // back. The result has one sentence for each student who stays deleted, in the order of the
    // request.
    const std::vector<std::string> kept = recoverStudents(store, {keira, nora, twin, other, gone});
    EXPECT_THAT(kept, ElementsAre("Keira Abbott stays deleted: PowerSchool ID 100164 is Gavin "
                                  "Abbott's.",
                                  "Two stays deleted: State ID 7002 is One's.",
                                  "Gone stays deleted: School 12-34-099 is not on the school list "
                                  "(4 4)."));
    EXPECT_TRUE(fetch(gone).deleted);
    EXPECT_TRUE(fetch(keira).deleted);
    EXPECT_FALSE(fetch(nora).deleted);
    EXPECT_FALSE(fetch(twin).deleted);
    EXPECT_TRUE(fetch(other).deleted);
}

} // namespace
} // namespace zarn

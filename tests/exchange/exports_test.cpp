/*
 * Runs the student exports and the screens that start them against a small store, then reads back
 * what reached the disk. One group calls the export directly for each layout and compares lines;
 * the others drive menus and prompts as a user would, and check titles, messages and files. The
 * fixtures add students first, and the screens write into the same scratch folder that the checks
 * read. For the performance task two files are written in turn, the text file and then a workbook,
 * and success may be claimed only when both exist.
 */
#include "core/code_page.h"
#include "exchange/exchange_menu.h"
#include "exchange/export_screen.h"
#include "exchange/task_export.h"
#include "support/other_readers.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Decodes the file before splitting, so expectations can hold names such as Muñoz as plain
// literals. The piece after the last newline is dropped, so a file must end in one or its last
// line is lost. A carriage return stays on its line, which is why some expectations end in "\r".
Row fileLines(const Path& file) {
    Row lines = split(fromCodePage(contentsOf(file)), '\n');
    lines.pop_back();
    return lines;
}

// Each student is there to be kept or left out by some layout. Young, in grade 1, and the deleted
// student appear in none; Carter has no psid and is missing from the fixed-width layout. Carter's
// comma and quotes also test the quoting.
class Exports : public ScreenTest {
protected:
    Exports() {
        add({.psid = 2, .lname = "O'Neil", .grade = "12", .sch_code = "00-00-000"});
        Student gifted{.psid = 1, .stateid = 11, .lname = "Muñoz", .grade = "2"};
        gifted.gtstatus = "GT-AB";
        gifted.gtserve = "Yes";
        gifted.zarn_date = {2025, 9, 5};
        gifted.arts[Drama] = {.status = "Ineligible", .eligible = {2025, 1, 2}};
        add(gifted);
        add({.lname = "Carter, Jr.", .fname = "\"Trey\"", .grade = "4"});
        add({.psid = 4, .lname = "Young", .grade = "1"});
        add({.deleted = true, .psid = 5, .lname = "Deleted", .grade = "4"});
    }

    Row exported(const ExportLayout& layout) {
        exportStudents(store, {}, layout, folder / "out.txt");
        return fileLines(folder / "out.txt");
    }
};

TEST_F(Exports, EachLayoutWritesItsStudentsInNameOrder) {
    const auto carter = StartsWith(R"(0,0,"Carter, Jr.","""Trey""","4",)");
    const auto munoz = StartsWith(R"(1,11,"Muñoz",)");
    const auto oneil = StartsWith(R"(2,0,"O'Neil",)");
    EXPECT_THAT(exported(delimitedLayout()), ElementsAre(carter, munoz, oneil));
    EXPECT_THAT(exported(csvLayout()),
                ElementsAre(StartsWith("psid,stateid,lname,"), carter, munoz, oneil));
    // Columns are found by position here, so blanks count. The date starts a stretch of 8 + 21 +
    // 29 = 58 characters, of which it fills 8; Drama's status then takes 21 and its date 8,
    // followed by two blank stretches of 29.
    EXPECT_THAT(exported(varnholmLayout()),
                ElementsAre("           1" + padded("GT-AB", 15) + padded("Yes", 15) +
                                padded("20250905", 8 + 21 + 29) + padded("Ineligible", 21) +
                                padded("20250102", 8 + 2 * 29) + "\r",
                            StartsWith("           2 ")));
    EXPECT_THAT(exported(brannockLayout()),
                ElementsAre(R"(11,"GT-AB","","Yes",20250905,0,"","","","","","","",,"","","","",,)"
                            R"("","","","","",)"
                            "\r"));
}

TEST_F(Exports, TheScreenSaysFinishedOnlyForAWrittenFile) {
    run([](Context& context) { selectexport(context, csvLayout()); },
        [&](User& user) {
            user.pick("School", "12-34-020");
            user.click("Continue");
            EXPECT_EQ(user.title(), "Select Export Data Screen") << "nobody is in the range";

            user.pick("School", "Not");
            user.click("Continue");
            EXPECT_EQ(user.offeredFile(), "ZARNExport.CSV");
            user.press("Esc");
            EXPECT_EQ(user.title(), "Select Export Data Screen");

            // A directory that already has the name makes the write fail. The user types "taken"
            // and the screen adds the extension, so the message must name taken.CSV.
            std::filesystem::create_directory(folder / "taken.CSV");
            user.click("Continue");
            user.chooseFile(folder / "taken");
            EXPECT_THAT(user.line(), HasSubstr("taken.CSV"));

            user.click("Continue");
            user.chooseFile(folder / "all");
            EXPECT_THAT(user.text(), HasSubstr("Finished"));
            user.press("Enter Alt+R");
            EXPECT_TRUE(user.isDone());
        });
    // The heading and two students: O'Neil, at 00-00-000, is left out. The school was picked once,
    // so the pick has outlasted both the Esc and the failed write.
    EXPECT_EQ(fileLines(folder / "all.CSV").size(), 3U);
}

TEST_F(Exports, EscAndTheCloseBoxLeaveEveryLayoutsScreenWithoutAFile) {
    run(exptmenu, [&](User& user) {
        user.press("6");
        for (const char* layout : {"1", "2", "3", "4"}) {
            for (const bool byEsc : {true, false}) {
                user.press(layout);
                EXPECT_EQ(user.title(), "Select Export Data Screen");
                if (byEsc) {
                    user.press("Esc");
                } else {
                    user.clickCloseBox();
                }
                EXPECT_THAT(user.text(), HasSubstr("District Export Specials"))
                    << layout << (byEsc ? " Esc" : " close box");
            }
        }
        // The first 0 leaves the submenu and the second the menu above it, so this also shows that
        // none of the eight rounds left a screen open.
        user.press("0 0");
        EXPECT_TRUE(user.isDone());
    });
}

// Candidates are stored with a short school code, 010, and no school name, yet the file shows
// 12-34-010 and Alder Elementary: the export completes the records before it writes them.
class TaskExport : public ScreenTest {
protected:
    /// Not yet evaluated, and high in aptitude alone.
    static Student candidate(const char* name, const char* grade, const char* school = "010") {
        return {
            .lname = name,
            .grade = grade,
            .sch_code = school,
            .aptitude = {AptitudeResult{"CogAT", "94", "95", "90", "80", "", "2", {2025, 10, 1}}}};
    }

    void confirm(User& user) { user.press("T Enter"); }
};

TEST_F(TaskExport, WritesAndPrintsTheCandidatesAsReIndexFindsThem) {
    // His values are those that a writer easily spoils: a State ID beyond 32 bits, quotes and a
    // comma inside a first name, and a ZIP code whose leading zero is lost if it becomes a number.
    Student munoz = candidate("Muñoz", "2");
    munoz.psid = 1001;
    munoz.stateid = 7000000001;
    munoz.fname = "Zoë \"Z\", B";
    munoz.dob = {2018, 2, 3};
    munoz.zip = "02901";
    // Added out of order on purpose. Five of the seven are written, by grade and then by name:
    // Muñoz and O'Neil (2), Cole (3), Baker (4), Abel (5). Sixth is above the grades taken, and
    // Left is at 00-00-000.
    for (const Student& student :
         {candidate("Abel", "5", "020"), candidate("Baker", "4"), candidate("O'Neil", "2"), munoz,
          candidate("Cole", "3"), candidate("Sixth", "6"), candidate("Left", "3", "00-00-000")}) {
        add(student);
    }
    const Path chosen = folder / "chosen";
    std::filesystem::create_directory(chosen);
    run(performanceTaskExport, [&](User& user) {
        confirm(user);
        EXPECT_EQ(user.offeredFile(), "PTA2026-12-34.txt");
        user.chooseFile(chosen / "pta");
        // The workbook is offered beside the file to submit.
        EXPECT_EQ(user.offeredFile(), "PerformanceTaskMailList.XLS");
        user.press("Enter");
        EXPECT_THAT(user.previewText(), HasSubstr("3 (grade 2: 2, grade 3: 1)"));
        EXPECT_THAT(user.previewText(), HasSubstr("2 (grade 4: 1, grade 5: 1)"));
        EXPECT_EQ(user.previewRows().size(), 5U);
        EXPECT_EQ(user.previewFlaws(), Row{});
        user.press("Esc");
        EXPECT_THAT(
            user.text(),
            AllOf(HasSubstr("named:\n" + pathText(chosen / "pta.txt") + "\n"),
                  HasSubstr("named:\n" + pathText(chosen / "PerformanceTaskMailList.XLS"))));
        user.press("Enter");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_THAT(fileLines(chosen / "pta.txt"),
                ElementsAre(R"(7000000001,"12-34-010","Alder Elementary",1001,"Zoë ""Z"", B",)"
                            R"("Muñoz","2","","",20180203,"","CogAT","94","95","90","80","2",)"
                            R"(20251001,"","","","",,,"A")"
                            "\r",
                            HasSubstr("O'Neil"), HasSubstr("Cole"), HasSubstr("Baker"),
                            HasSubstr("Abel")));
    const std::vector<Row> sheet = readWorkbook(chosen / "PerformanceTaskMailList.XLS");
    // The heading and five students. It must be an ASSERT, since the checks below index into the
    // rows.
    ASSERT_EQ(sheet.size(), 6U);
    EXPECT_EQ(join(sheet[0], " "),
              "stateid sch_code school psid fname lname grade gender ec dob lunch da01n da01c "
              "da01v da01nv da01q da01g da01d db01n db01er db01m db01g db01d l_update address "
              "city state zip guardians teacher duprec");
    EXPECT_THAT((Row{sheet[1][4], sheet[1][5], sheet[1][27]}),
                ElementsAre("Zoë \"Z\", B", "Muñoz", "02901"));
}

TEST_F(TaskExport, ClaimsNoCopyUnlessBothFilesWereWritten) {
    run(performanceTaskExport, [&](User& user) {
        confirm(user);
        user.chooseFile(folder / "pta");
        user.press("Esc");
        EXPECT_TRUE(user.isDone());
        EXPECT_THAT(user.line(), HasSubstr("but the Mail Merge file was not."));
    });
    std::filesystem::create_directory(folder / "taken.XLS");
    // The first name meets the directory made above; the second is the text file that the same run
    // has just written, which the workbook may not replace.
    for (const char* workbook : {"taken", "pta.txt"}) {
        run(performanceTaskExport, [&](User& user) {
            confirm(user);
            user.chooseFile(folder / "pta");
            user.chooseFile(folder / workbook);
            EXPECT_TRUE(user.isDone());
            EXPECT_THAT(user.line(), HasSubstr("but the Mail Merge file was not."));
        });
    }
    EXPECT_EQ(contentsOf(folder / "pta.txt"), "");
}

using ExchangeMenu = ScreenTest;

TEST_F(ExchangeMenu, RingsOnlyAtTheTopAndIsLeftByARefusedTaskExport) {
    run(exptmenu, [&](User& user) {
        // Each 0 leaves the submenu that its number opened, so the Esc before it neither closed
        // that submenu nor rang.
        user.press("4 Esc 0 5 Esc 0 6 Esc 0");
        EXPECT_EQ(bells, 0);
        user.press("Esc");
        EXPECT_EQ(bells, 1);
        // Enter without a T refuses the export, and the menu ends with it: no 0 is needed.
        user.press("7");
        user.press("Enter");
        EXPECT_TRUE(user.isDone());
    });
}

} // namespace
} // namespace zarn

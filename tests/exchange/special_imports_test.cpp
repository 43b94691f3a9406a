/*
 * Runs the imports of AP courses, referrals, wild card codes and Brannock files against a test
 * store and checks which student fields change and what the user is told. A test either calls the
 * fixture's import(), which uses no screen, or drives the screen function through run() and a
 * User, who chooses the file and reads the grid or the line under the menu. Loading turns text
 * into rows and gives a reason to those it can't read; applying then stores the rest. Rows find
 * their student by PowerSchool ID, or by State ID in a Brannock file, so students are added before
 * the import runs.
 */
#include "exchange/exchange_menu.h"
#include "exchange/export_layouts.h"
#include "exchange/special_files.h"
#include "exchange/special_imports.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An example file with the cells of each of its lines changed.
std::string changedExample(const std::string& name, char separator,
                           const std::function<void(Row&)>& change) {
    std::string changed;
    // The example is read from the project, so a test built on this also depends on the layout and
    // first rows of that file.
    for (const std::string& line : split(contentsOf(projectFile("examples/" + name)), '\n')) {
        // A line of one cell or none, such as the blank end of the file, is dropped. A change may
        // therefore count on two cells at least, and must itself know that the line has any
        // further place it touches.
        if (Row cells = split(line, separator); cells.size() > 1) {
            // The change gets a title line too, if the file has one, so a column inserted in the
            // rows is inserted above them as well.
            change(cells);
            changed += join(cells, std::string(1, separator)) + "\n";
        }
    }
    return changed;
}

// Adds a way past the screens for tests that look just at what is stored. Tests of the grid, of
// the prompts or of the line under the menu go through run() instead.
class SpecialImports : public ScreenTest {
protected:
    void import(const SpecialFile& kind, const std::string& text) {
        // The file is loaded in full before the first row is applied. A refusal has to leave this
        // method as an exception, since failureOf is wrapped around calls to it to get the
        // message.
        applySpecialFile(store, values, kind,
                         loadSpecialFile(kind, folder.write("f.txt", text), today));
    }
};

// Two conditions must both hold: a gifted status, here GT-AB or GT-96, and an AP course code. In
// these cases a code counts when it starts with 3 and has an A after its six digits, blanks and
// case aside. So 307000a counts, while 007000AW, 307000HA and 30700A, which is a digit short,
// leave "Yes-Moved" alone.
TEST_F(SpecialImports, OnlyAnApCourseOfAGiftedStudentEndsServing) {
    const struct {
        std::string status;
        std::string course;
        std::string serving;
    } cases[] = {
        {"GT-AB", "307000AW", "No-APStudent"},   {"GT-96", "307000a", "No-APStudent"},
        {"GT-AB", "007000AW", "Yes-Moved"},      {"GT-AB", "307000HA", "Yes-Moved"},
        {"GT-AB", "30700A", "Yes-Moved"},        {"Met-A", "307000AW", "Yes-Moved"},
        {"GT-AB", " 307000AW ", "No-APStudent"}, {"GT-AB", "  007000AW ", "Yes-Moved"},
    };
    // Raised before each use, so the cases have students 1 to 8. Those of earlier cases stay in
    // the store, and a shared ID would make it unclear whom a row reaches.
    int psid = 0;
    for (const auto& each : cases) {
        Student expected{.psid = ++psid, .gtstatus = each.status, .gtserve = "Yes-Moved"};
        expected.id = add(expected);
        run(apstatusps, [&](User& user) {
            // No student here has ID 99. Its AP course is in the file in each case and must not
            // end the serving of the student on the next line.
            user.chooseFile(folder.write("ap.txt", "99\t307000AW\n" + std::to_string(psid) + "\t" +
                                                       each.course));
            EXPECT_TRUE(user.isDone());
        });
        expected.gtserve = each.serving;
        // Compares the whole student, so a change to a field other than gtserve fails as well.
        EXPECT_EQ(fetch(expected.id), expected) << each.course;
    }
}

// The import has no list, so the line under the menu counts the rows that it could not read.
TEST_F(SpecialImports, AnApRowWithoutAnIdIsPassedOverAndCounted) {
    Student gifted{.psid = 7, .gtstatus = "GT-AB", .gtserve = "Yes"};
    gifted.id = add(gifted);
    const std::pair<std::string, std::string> cases[] = {
        {"7\t307000AW\n", ""},
        {"Lee, Ann\t307000AW\n7\t307000AW\n",
         "1 row was passed over because the PowerSchool ID cell holds no ID."},
        {"PSID\tCourse\n7;307000AW\n7\t307000AW\n7 A\t307000AW\n",
         "2 rows were passed over because the PowerSchool ID cell holds no ID."},
        {"1000000000007\t307000AW\n7\t307000AW\t\t \n",
         "1 row was passed over because the PowerSchool ID cell holds no ID."},
        {"7\t307000AW\n7\tAP Biology\t307000AW\n7 A\t307000AW\n8\t307000AW\t\tBio\n",
         "1 row was passed over because the PowerSchool ID cell holds no ID. 2 rows were passed "
         "over because they hold more cells than the file's two columns (line 2: 3 cells where "
         "the layout has 2)."},
    };
    for (const auto& [text, line] : cases) {
        // The case before has ended the serving, so it is set back; otherwise the check below
        // would pass without the import doing anything.
        store.gtdata.change(gifted.id, [](Student& student) { student.gtserve = "Yes"; });
        // The structured bindings are captured under their own names by initializers, as not every
        // C++ standard or compiler lets a lambda capture them directly.
        run(apstatusps, [&, &text = text, &line = line](User& user) {
            user.chooseFile(folder.write("ap.txt", text));
            EXPECT_EQ(user.line(), line);
        });
        // Each file also has one good row for ID 7, which must take effect whatever is wrong with
        // the rows around it.
        EXPECT_EQ(fetch(gifted.id).gtserve, "No-APStudent") << text;
    }

    // A file whose every row holds a cell beyond the course changes nobody.
    store.gtdata.change(gifted.id, [](Student& student) { student.gtserve = "Yes"; });
    run(apstatusps, [&](User& user) {
        user.chooseFile(folder.write("ap.txt", "PSID\tName\tCourse\n7\tLee, Ann\t307000AW\n"));
        EXPECT_EQ(user.line(), "ap.txt has no row that can be read: line 2 holds \"307000AW\" in "
                               "column 3, but the layout has 2 columns, as where a column was "
                               "inserted. Nothing was changed.");
    });
    EXPECT_EQ(fetch(gifted.id).gtserve, "Yes");
}

// The date typed on the screen goes to both students, while source and nominator come from their
// rows. ID 1001 has two rows and the later one wins: " p" is read as Parent and replaces the A of
// the earlier row. For 1002 a blank source keeps "Teacher", but a blank nominator cell empties
// "Old". "+1002" is not an ID, so its S and "Signed" reach nobody.
TEST_F(SpecialImports, AReferralSetsFlagDateSourceAndNominator) {
    Student first{.psid = 1001, .lname = "Lee", .refpmr = "Teacher", .refnam = "Old"};
    Student second = first;
    second.psid = 1002;
    first.id = add(first);
    second.id = add(second);
    run([](Context& context) { arexceld2(context, {}); },
        [&](User& user) {
            user.fill("Date", "10/01/2025");
            user.press("Enter");
            user.chooseFile(folder.write("f.txt", "StudentID\tFN\tLN\n"
                                                  "1002\tBo\tKim\t3\tAlder\t\t\n"
                                                  "1001\tAnn\tLi\t2\tAlder\tA\tEarlier\n"
                                                  " 001001\tAnn\tLi\t2\tAlder\t p\tMs. Muñoz\n"
                                                  "+1002\tBo\tKim\t3\tAlder\tS\tSigned\n"));
            // The file gives first name before last and the grid shows them the other way round.
            // The teacher column is left out, and the row without an ID comes last with its
            // reason. The wildcards stand for the two rows of 1001, whose order is not checked
            // here.
            EXPECT_THAT(user.gridRows(),
                        ElementsAre(Row{"1002", "Kim", "Bo", "3", "", "", ""}, testing::_,
                                    testing::_,
                                    Row{"", "Kim", "Bo", "3", "S", "Signed", "Not an ID"}));
            // Leaves the grid and lets the rows be stored; the expectations below depend on it.
            user.press("Esc T Enter");
        });
    first.refrd = second.refrd = true;
    first.refrd_d = second.refrd_d = {2025, 10, 1};
    first.refpmr = "Parent";
    first.refnam = "Ms. Muñoz";
    second.refnam = "";
    EXPECT_THAT(everyone(), ElementsAre(first, second));
}

TEST_F(SpecialImports, AWildCardIsSetOrClearedAllOrNothing) {
    add({.psid = 1001, .gtflag = "AA"});
    add({.psid = 1002, .gtflag = "BB"});
    add({.psid = 1003, .gtflag = "DD"});
    // Has PowerSchool ID 0, as the last line of the file does. Zero counts as no ID, so the two
    // must not be matched and "CC" has to stay.
    add({.psid = 0, .gtflag = "CC"});
    // Reads the store afresh at each call, so the same lambda serves before and after the failed
    // import.
    const auto codes = [&] {
        Row all;
        for (const Student& student : everyone()) {
            all.push_back(student.gtflag.str());
        }
        return all;
    };
    // A line that ends before the code leaves it.
    import(wildCardFile(),
           "1001\tLee\tAnn\t2\tM1\n1002\tKim\tBo\t3\t\n1003\tNg\tCy\t4\n0\tNo\tId\t3\tX\n");
    // 1001 takes its code, 1002 is cleared by a cell that is there but blank, and 1003 keeps "DD".
    EXPECT_THAT(codes(), ElementsAre("M1", "", "DD", "CC"));

    // Makes the update of 1002 fail. The row of 1001 comes before it in the file, so finding "M1"
    // and not "Z" on 1001 afterwards shows that the whole import is undone, not just the row that
    // failed.
    makeFail("UPDATE ON gtdata", "new.psid = 1002");
    EXPECT_THAT(failureOf([&] { import(wildCardFile(), "1001\t\t\t\tZ\n1002\t\t\t\tZ\n"); }),
                HasSubstr("Nothing was changed."));
    EXPECT_THAT(codes(), ElementsAre("M1", "", "DD", "CC"));
}

TEST_F(SpecialImports, ABrannockExportReadsBack) {
    // The helper fills the fields; the lines below put in values that the import's readers and
    // code tables accept, as the comparison needs text that can be read back. The test scores fit
    // the scale of SC READY, which differs from that of a percentile.
    Student source = studentWithEveryField();
    source.grade = "5";
    source.gtstatus = "GT-AB";
    source.gtserve = "No-Admin";
    source.gtmodel = "E";
    source.ngt = "";
    source.dcname = "GPA";
    // Each score, grade and GPA as its reader reads it.
    for (Percentile* score : {&source.datot, &source.dav, &source.danv, &source.daq}) {
        *score = "97";
    }
    source.dag = "3";
    source.dbname = "SC READY";
    source.dber = "732";
    source.dbm = "999";
    source.dbg = "4";
    source.dcgpa = "3.95";
    source.dcg = "12";
    add(source);
    exportStudents(store, {}, brannockLayout(), folder / "out.txt");

    // Leaves one nearly empty student with the same State ID, by which the import finds it. What
    // the loop below finds equal must then have come from the file and can't be left over from the
    // source.
    store.gtdata.replaceAll([&] { add({.stateid = source.stateid, .lname = "Lee", .dbe = "50"}); });
    import(brannockFile(), contentsOf(folder / "out.txt"));
    const Student now = everyone().at(0);
    // Goes through the layout's own fields, so a column added to the export is checked here
    // without a change to this test.
    for (const StudentField& field : brannockLayout().fields) {
        EXPECT_EQ(toText(field.get(now)), toText(field.get(source))) << field.name;
    }
    EXPECT_EQ(now.dbe, "50") << "the export has no such column, and the file's lines end before it";
}

// Each cell is read by the reader of its kind. One that can't be read holds its row back, as a
// column deleted or inserted would otherwise store one field's value in the next. Another
// student's row, which reads, keeps each file from being one without a row that reads.
TEST_F(SpecialImports, ARowWithACellThatCannotBeReadChangesNothing) {
    const Student old{.psid = 1001,
                      .stateid = 11,
                      .grade = "5",
                      .refpmr = "Parent",
                      .refnam = "Old",
                      .gtmodel = "E",
                      .gtflag = "AA"};
    // A Brannock row in which just the start of services, the year and the State ID vary. The
    // blank cells at its end belong to columns of the layout and must not hold it back.
    const auto brannockRow = [](const std::string& servicesBegin, const std::string& year,
                                const std::string& stateId = "11") {
        return stateId + ",\"GT-96\",\"\",\"Yes\"," + servicesBegin + "," + year +
               ",\"B\",\"CogAT\",\"98\",\"97\",\"99\",\"96\",\"2\",20181015,,,,,,,,,,,\r\n";
    };
    // The last text is refrd, refpmr, refnam, gtflag, gtmodel and the row's reason, joined by
    // bars. A row can have two reasons: with "H12" inserted it has 8 cells for 7 columns, and
    // "Alder" lands where the source code belongs, so both are given with a semicolon between. A
    // line that merely ends early is no error: with five cells the flag is set and the source and
    // nominator stay.
    const std::tuple<SpecialFile, std::string, std::string> cases[] = {
        {referralFile(), "1001\tAnn\tLee\tGr 5\tAlder\tT\tNew\n", "T|Teacher|New|AA|E|"},
        {referralFile(), "1001\tAnn\tLee\tUngraded\tAlder\tT\tNew\n",
         "F|Parent|Old|AA|E|Not a grade"},
        {referralFile(), "1001\tAnn\tLee\t5\tAlder\n", "T|Parent|Old|AA|E|"},
        {referralFile(), "1001\tAnn\tLee\t5.0\tAlder\tT\tNew\t\t\n", "T|Teacher|New|AA|E|"},
        {referralFile(), "1001\tAnn\tLee\t5\tH12\tAlder\tT\tNew\n",
         "F|Parent|Old|AA|E|8 cells where the layout has 7; Not a code of T,A,P,S"},
        {referralFile(), "1001\tAnn\tLee\t5\tT\tSmith\n",
         "F|Parent|Old|AA|E|Not a code of T,A,P,S"},
        {referralFile(), "1001\tAnn\tLee\t5\tAlder\tparent\tNew\n", "T|Parent|New|AA|E|"},
        {wildCardFile(), "1001\tLee\tAnn\t5th\tM1\n", "F|Parent|Old|M1|E|"},
        {wildCardFile(), "1001\tLee\tAnn\t5.0\tm1\n", "F|Parent|Old|M1|E|"},
        {wildCardFile(), "1001\tLee\tAnn\tM1\n", "F|Parent|Old|AA|E|Not a grade"},
        {wildCardFile(), "1001\tLee\tAnn\t5\tABC\n", "F|Parent|Old|AA|E|Too long for its field"},
        {wildCardFile(), "1001\tLee\tAnn\t5\tCedar\tM1\n",
         "F|Parent|Old|AA|E|6 cells where the layout has 5; Too long for its field"},
        {brannockFile(), brannockRow("05-Sep-19", "2019"), "F|Parent|Old|AA|B|"},
        {brannockFile(), brannockRow("Pending", "2019"), "F|Parent|Old|AA|E|Not a date"},
        {brannockFile(), brannockRow("01/01/2030", "2019"),
         "F|Parent|Old|AA|E|Status date 01/01/2030 is after 06/30/2027, the end of the school "
         "year 2026-27, by which services begin."},
        {brannockFile(), brannockRow("20190905", "N/A"), "F|Parent|Old|AA|E|Not a year"},
        {brannockFile(), brannockRow("20190905", "19"), "F|Parent|Old|AA|E|Not a year"},
    };
    for (const auto& [kind, text, after] : cases) {
        store.gtdata.replaceAll([&] { add(old); });
        // The second row needs an ID of the same kind as the case, State ID 12 or PowerSchool ID
        // 1002. Neither belongs to the stored student, so what that student shows comes from the
        // first row.
        const std::string other = kind.key == Key::StateId ? brannockRow("20190905", "2019", "12")
                                                           : "1002\tKim\tBo\t3\tM2\n";
        const LoadedRows rows = loadSpecialFile(kind, folder.write("f.txt", text + other), today);
        // A row held back still counts among the loaded rows. Stopping here on another count keeps
        // loaded(0) below from reading the wrong row or none.
        ASSERT_EQ(rows.size(), 2U) << text;
        applySpecialFile(store, values, kind, rows);
        const Student s = everyone().at(0);
        EXPECT_EQ(join({toText(s.refrd), s.refpmr.str(), s.refnam.str(), s.gtflag.str(),
                        s.gtmodel.str(), rows.loaded(0).reason},
                       "|"),
                  after)
            << text;
    }
}

// The scores of the Brannock file are read by their readers, never cut to their fields: an aptitude
// score is a percentile, an achievement score is on its test's scale, a GPA on the four-point
// scale. A cell that can't be read holds its row back, and the student stays as stored.
TEST_F(SpecialImports, ABrannockRowReadsEachScoreGradeAndGpaByItsKind) {
    // The row of State ID 11, with `cells` in the places that they name, counted from 0.
    const auto row = [](const std::vector<std::pair<std::size_t, std::string>>& cells) {
        // Has 25 cells, places 0 to 24, one fewer than the layout's 26 columns. The last column is
        // therefore absent unless a case fills place 25.
        Row all = split("11,GT-AB,,Yes,20190905,2019,B,CogAT,98,97,99,96,2,20181015,MAP,96,95,2,"
                        "20190420,GPA,,,3.9,2,20190601",
                        ',');
        for (const auto& [place, cell] : cells) {
            // Widens the row with blank cells up to the named place. Place 26 gives 27 cells, one
            // too many; place 27 with a blank gives 28, yet that row reads, as blanks past the
            // layout aren't counted.
            all.resize(std::max(all.size(), place + 1));
            all[place] = cell;
        }
        return join(all, ",") + "\r\n";
    };
    // In order: datot, dav, dag, dbname, dber, dbm, dbg, dcgpa, dcg and the reason, which is empty
    // for a row that reads. A row held back leaves the nine fields blank, hence nine bars before
    // its reason.
    const std::string stored = "98|97|2|MAP|96|95|2|3.9|2|";
    // The range of an achievement score follows the test named in place 14: 150 is too high under
    // MAP, while 732 and 999 pass under SC READY. Zero is a value and not a blank, both as a
    // percentile and as a GPA. "Gr 2" and "2nd" are stored as 2, but "02" keeps its zero.
    const std::pair<std::vector<std::pair<std::size_t, std::string>>, std::string> cases[] = {
        {{}, stored},
        {{{12, "Gr 2"}, {17, "2nd"}, {23, "02"}}, "98|97|2|MAP|96|95|2|3.9|02|"},
        {{{14, "SC READY"}, {15, "732"}, {16, "999"}}, "98|97|2|SC READY|732|999|2|3.9|2|"},
        {{{8, "128"}}, "|||||||||Out of range"},
        {{{9, "N/A"}}, "|||||||||Not a score"},
        {{{12, "Gr 13"}}, "|||||||||Not a grade"},
        {{{15, "150"}}, "|||||||||Out of range"},
        {{{14, "SC READY"}, {16, "95"}}, "|||||||||Out of range"},
        {{{16, "9999"}}, "|||||||||Out of range"},
        {{{8, "0"}, {22, "0"}}, "0|97|2|MAP|96|95|2|0|2|"},
        {{{20, "N/A"}}, "|||||||||Not a score"},
        {{{22, "4.5"}}, "|||||||||Not on 4.00 scale"},
        {{{22, "3.9.1"}}, "|||||||||Not a number"},
        {{{23, "5th grade"}}, "|||||||||Not a grade"},
        {{{25, "96"}, {27, " "}}, stored},
        {{{14, "SC READY"}, {15, "732"}, {16, "699"}, {25, "95"}}, "|||||||||Out of range"},
        {{{26, "Notes"}}, "|||||||||27 cells where the layout has 26"},
        {{{13, "20301015"}}, "|||||||||Dimension A date 10/15/2030 is after today, 03/15/2026."},
    };
    for (const auto& [cells, after] : cases) {
        // The student starts without scores, so a score found afterwards was written by this
        // case's row.
        store.gtdata.replaceAll([&] { add({.stateid = 11, .grade = "5"}); });
        const LoadedRows rows = loadSpecialFile(
            brannockFile(), folder.write("f.csv", row(cells) + row({{0, "12"}})), today);
        applySpecialFile(store, values, brannockFile(), rows);
        const Student s = everyone().at(0);
        EXPECT_EQ(
            join({s.datot.str(), s.dav.str(), s.dag.str(), s.dbname.str(), s.dber.str(),
                  s.dbm.str(), s.dbg.str(), s.dcgpa.str(), s.dcg.str(), rows.loaded(0).reason},
                 "|"),
            after)
            << row(cells);
    }
}

// A status, a serving code, a strength and the other codes are read as their tables spell them,
// case and blanks aside, or hold their row back: a status of "Gifted" would have made a gifted
// student "No" and emptied every qualifying result.
TEST_F(SpecialImports, ABrannockRowReadsItsCodesFromTheirTables) {
    // Serving and strength differ from those in the row below, No-Admin against Yes and E against
    // B, which makes it visible whether the row was applied.
    Student gifted{.stateid = 11,
                   .grade = "5",
                   .daname = "CogAT",
                   .datot = "94",
                   .dav = "95",
                   .danv = "93",
                   .daq = "94",
                   .dag = "2",
                   .dad = {2015, 10, 15},
                   .gtstatus = "GT-AB",
                   .gtserve = "No-Admin",
                   .gtmodel = "E",
                   .aform = 2016};
    const auto row = [](std::size_t place, const std::string& cell) {
        // The second line, for State ID 12, ends after its status and still reads, so the file
        // isn't refused when the first row is held back.
        Row all = split("11,GT-AB,,Yes,20160905,2016,B,CogAT,94,95,93,94,2,20151015,MAP,96,95,2,"
                        "20160420,GPA,,,3.9,2,20160601",
                        ',');
        all[place] = cell;
        return join(all, ",") + "\r\n" + "12,GT-96\r\n";
    };
    // The place counts from 0. The last text is the stored result when the row reads, or the bare
    // reason when it is held back. Case and blanks are forgiven, as with " pta pri ", and the
    // table's own spelling is stored; "GT96" without its hyphen is not.
    const std::tuple<std::size_t, std::string, std::string> cases[] = {
        {1, "gt-ab", "GT-AB|Yes|B|GPA|"},
        {3, "yes", "GT-AB|Yes|B|GPA|"},
        {6, "b both ela and math", "GT-AB|Yes|B|GPA|"},
        {19, " pta pri ", "GT-AB|Yes|B|PTA Pri|"},
        {1, "GT96", "Not a code of Status"},
        {1, "Gifted", "Not a code of Status"},
        {2, "yes", "Not a code of State Test"},
        {3, "Served", "Not a code of Serving"},
        {6, "X", "Not a code of Strength"},
        {19, "Grades", "Not a code of Dim C"},
    };
    for (const auto& [place, cell, after] : cases) {
        store.gtdata.replaceAll([&] { gifted.id = add(gifted); });
        const LoadedRows rows =
            loadSpecialFile(brannockFile(), folder.write("f.csv", row(place, cell)), today);
        applySpecialFile(store, values, brannockFile(), rows);
        const Student s = everyone().at(0);
        // The row itself picks the check. A bad code that was let through would still fail, since
        // the joined text has bars and the expected reason has none.
        if (!rows.loaded(0).isHeldBack) {
            EXPECT_EQ(join({s.gtstatus.str(), s.gtserve.str(), s.gtmodel.str(), s.dcname.str(),
                            rows.loaded(0).reason},
                           "|"),
                      after)
                << cell;
            continue;
        }
        EXPECT_EQ(rows.loaded(0).reason, after) << cell;
        EXPECT_EQ(s.gtstatus, "GT-AB") << cell;
        // Shows that the aptitude result, the strength and the year outlast a row with a bad
        // status.
        EXPECT_EQ(std::tuple(s.daname.str(), s.datot.str(), s.gtmodel.str(), s.aform),
                  std::tuple("CogAT", "94", "E", 2016))
            << cell;
    }
}

// Padding is no part of a value: a row padded with blanks reads as the same row without them.
TEST_F(SpecialImports, ABrannockFileWithPaddedCellsReadsAsItsValues) {
    // Two students get the same values, one from a padded row and one from a quoted row, so their
    // summaries must be equal.
    add({.stateid = 11, .grade = "5"});
    add({.stateid = 12, .grade = "5"});
    import(brannockFile(),
           " 11 , GT-96 ,  , Yes , 20190905 , 2019 , B , CogAT , 98 , 97 , 99 , 96 , "
           "2 , 20181015 ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  \r\n"
           "12,\"GT-96\",\"\",\"Yes\",20190905,2019,\"B\",\"CogAT\",\"98\","
           "\"97\",\"99\",\"96\",\"2\",20181015,\"\",\"\",\"\",\"\",,\"\",\"\","
           "\"\",\"\",\"\",\r\n");
    Row read;
    for (const Student& s : everyone()) {
        read.push_back(join({s.gtstatus.str(), s.gtserve.str(), s.gtmodel.str(), s.daname.str(),
                             s.dad.text(), std::to_string(s.aform)},
                            "|"));
    }
    EXPECT_THAT(read, ElementsAre("GT-96|Yes|B|CogAT|10/15/2018|2019",
                                  "GT-96|Yes|B|CogAT|10/15/2018|2019"));
}

// As a spreadsheet saves the example files in other countries, or with other choices.
TEST_F(SpecialImports, AFileWhoseRowsHoldNoIdWhereItBelongsIsRefused) {
    // Drops the quotes and puts another separator in place of the file's own, which makes the rows
    // look like one long cell to the import.
    const auto resaved = [](const std::string& name, char from, const std::string& to) {
        std::string text = contentsOf(projectFile("examples/" + name));
        std::erase(text, '"');
        std::string changed;
        for (const char character : text) {
            changed += character == from ? to : std::string(1, character);
        }
        return changed;
    };
    const std::string semicolons = "semicolons between their columns, and this import reads ";
    // In the second case the titles still have commas while the rows have tabs, and the message
    // must follow the rows. In the fifth, 100073 stands in column 2 and is the kept student's
    // PowerSchool ID, so looking for an ID beyond column 1 would overwrite "K1" with "M1".
    const std::tuple<SpecialFile, std::string, std::string> cases[] = {
        {brannockFile(), resaved("brannock-status.csv", ',', ";"), semicolons + "a CSV file"},
        {brannockFile(), "State ID,Status\r\n" + resaved("brannock-status.csv", ',', "\t"),
         "tabs between their columns, and this import reads a CSV file (comma delimited)."},
        {wildCardFile(), resaved("wildcards.txt", '\t', ";"), semicolons + "a tab-delimited"},
        {referralFile(), resaved("academic-referrals.txt", '\t', ";"), semicolons + "a tab-deli"},
        {wildCardFile(), "PS ID\tLN\n\"Goodwin\"\t100073\t5\tM1\n",
         "has no row with a PowerSchool ID in column 1: line 2 holds \"Goodwin\" there."},
        {brannockFile(), contentsOf(projectFile("examples/performance-task.csv")),
         "line 2 holds \"SP26\" there; its titles are those of the state's task results."},
    };
    Student kept{.psid = 100073, .stateid = 7004530242, .gtflag = "K1"};
    kept.id = add(kept);
    for (const auto& [kind, text, why] : cases) {
        EXPECT_THAT(failureOf([&, &kind = kind, &text = text] { import(kind, text); }),
                    HasSubstr(why));
        EXPECT_THAT(everyone(), ElementsAre(kept));
    }
    // The menu hands the import the item that reads the task results.
    run(exptmenu, [&](User& user) {
        user.press("5 3");
        // Index 5 is the performance task file. It goes by position, so a case put in before it
        // would send another file here.
        user.chooseFile(folder.write("status.csv", std::get<1>(cases[5])));
        EXPECT_THAT(user.line(), HasSubstr("status.csv has no row with a State ID in column 1: "
                                           "line 2 holds \"SP26\" there; its titles are those "
                                           "of the state's task results, which 3 1 3 2 "
                                           "Performance Task reads."));
        user.press("0 0");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_THAT(everyone(), ElementsAre(kept));
}

// A file in which no row reads stores nothing, whether each row holds a cell that can't be read or
// holds no ID. Its one line names the first cell that held a row back.
TEST_F(SpecialImports, AFileWithoutARowThatReadsIsRefused) {
    Student kept{.psid = 1001, .stateid = 11, .grade = "5", .refnam = "Old", .gtflag = "K1"};
    kept.id = add(kept);
    // Reads as it stands and ends after the aptitude date. The case that uses it adds SC READY
    // with a score of 95, which is off that test's scale, so neither of its rows reads.
    const std::string brannockRow = "11,GT-96,,Yes,20190905,2019,B,CogAT,98,97,99,96,2,20181015";
    const std::tuple<void (*)(Context&), std::string, std::string> cases[] = {
        {[](Context& context) { arexceld2(context, {}); },
         "StudentID\tFN\tLN\tGrade\n1001\tAnn\tLee\tSecond\tAlder\tT\tNew\n"
         "1002\tBo\tKim\tThird\tAlder\tP\tNew\n",
         "line 2 holds \"Second\" in column 4, which is not a grade."},
        {[](Context& context) { wildcardimport(context, {}); },
         "1.0E+03\tLee\tAnn\t5\tM1\n1001\tLee\tAnn\tM1\n",
         "line 2 holds \"M1\" in column 4, which is not a grade."},
        {[](Context& context) { brannock(context, {}); },
         "12,GT-96,,Yes,Pending,2019\r\n" + brannockRow + ",SC READY,95\r\n",
         "line 1 holds \"Pending\" in column 5, which is not a date."},
        {[](Context& context) { arexceld2(context, {}); },
         changedExample("academic-referrals.txt", '\t',
                        [](Row& cells) { cells.insert(cells.begin() + 4, "Room 12"); }),
         "line 2 holds \"Paul Boykin\" in column 8, but the layout has 7 columns, as where a "
         "column was inserted."},
        {[](Context& context) { wildcardimport(context, {}); },
         changedExample("wildcards.txt", '\t',
                        [](Row& cells) { cells.insert(cells.begin() + 4, "Cedar"); }),
         "line 2 holds \"M1\" in column 6, but the layout has 5 columns, as where a column was "
         "inserted."},
        {[](Context& context) { brannock(context, {}); },
         changedExample("brannock-status.csv", ',', [](Row& cells) { cells[1] = "Gifted"; }),
         "line 1 holds \"Gifted\" in column 2, which is not a code of Status."},
        {[](Context& context) { brannock(context, {}); },
         changedExample("brannock-status.csv", ',',
                        [](Row& cells) { cells.insert(cells.begin() + 8, "CogAT"); }),
         "line 1 holds \"CogAT\" in column 9, which is not a score."},
    };
    for (const auto& [import, text, why] : cases) {
        run(import, [&, &text = text, &why = why](User& user) {
            // The referral import asks for a date before the file. Enter takes the one offered;
            // the other imports go straight to the file.
            if (user.title() == "Date of Data") {
                user.press("Enter");
            }
            user.chooseFile(folder.write("f.txt", text));
            EXPECT_EQ(user.line(),
                      "f.txt has no row that can be read: " + why + " Nothing was changed.");
            EXPECT_TRUE(user.isDone()) << "no review is offered";
        });
        EXPECT_THAT(everyone(), ElementsAre(kept));
    }
    // Looked at after the last case, so a row left in testadd by one of the refused files would
    // show up here.
    EXPECT_TRUE(store.testadd.all().empty());
}

// An ID too wide for its field is none, rather than cut into another student's: its row is shown
// last in the review with its reason, and reaches nobody.
TEST_F(SpecialImports, AnIdTooWideForItsFieldIsShownWithItsReason) {
    // The IDs are chosen so that cutting would hit this student: 1000000000001 cut to 12 digits is
    // 100000000000, and 70000000011 cut to 10 digits is 7000000001.
    Student kept{.psid = 100000000000, .stateid = 7000000001, .refnam = "Old", .gtflag = "K1"};
    kept.gtstatus = "GT-AB";
    kept.gtserve = "Yes";
    kept.id = add(kept);
    const std::tuple<void (*)(Context&), std::string, Row> cases[] = {
        {[](Context& context) { arexceld2(context, {}); },
         "1000000000001\tAnn\tLee\t5\tAlder\tT\tNew\n1002\tBo\tKim\t3\tAlder\tP\tNew\n",
         {"", "Lee", "Ann", "5", "T", "New", "Not an ID"}},
        {[](Context& context) { wildcardimport(context, {}); },
         "1000000000001\tLee\tAnn\t5\tM1\n1002\tKim\tBo\t3\tM2\n",
         {"", "Lee", "Ann", "5", "M1", "Not an ID"}},
        {[](Context& context) { brannock(context, {}); },
         "70000000011,GT-96\r\n12,Met-A\r\n",
         {"", "GT-96", "", "", "", "Not an ID"}},
    };
    for (const auto& [import, text, shown] : cases) {
        run(import, [&, &text = text, &shown = shown](User& user) {
            if (user.title() == "Date of Data") {
                user.press("Enter");
            }
            user.chooseFile(folder.write("f.txt", text));
            EXPECT_EQ(user.gridRows().size(), 2U);
            // The wide ID is on the first line of its file but in the last row of the grid, with
            // its ID cell blank.
            EXPECT_EQ(user.gridRows().back(), shown);
            user.press("Esc T Enter");
        });
        const Student s = everyone().at(0); // which the Brannock file's ReIndex has tidied
        // Compares just the fields that the bad row would have changed, as other fields may differ
        // after the Brannock run.
        EXPECT_EQ(std::tuple(s.refrd, s.refnam.str(), s.gtflag.str(), s.gtstatus.str()),
                  std::tuple(false, "Old", "K1", "GT-AB"));
    }
}

TEST_F(SpecialImports, BrannockRowsAreReviewedByStateIdAndThenEvaluated) {
    const RecordId id = add({.stateid = 11, .lname = "Lee", .gtstatus = "GT-AB"});
    run([](Context& context) { brannock(context, {}); },
        [&](User& user) {
            // A State ID of 0 counts as none, so the file is refused before a grid is shown.
            user.chooseFile(folder.write("none.txt", "0,\"GT-AB\"\n"));
            EXPECT_EQ(user.line(), "none.txt has no row with a State ID in column 1. Nothing was "
                                   "changed.");
            EXPECT_TRUE(user.isDone());
        });
    run([](Context& context) { brannock(context, {}); },
        [&](User& user) {
            user.chooseFile(folder.write("f.txt", "22,\"GT-96\"\n11,\"Met-A\"\n"));
            // The file lists 22 before 11, so this order shows that the grid sorts by State ID.
            EXPECT_THAT(user.gridRows(), ElementsAre(Row{"11", "Met-A", "", "", ""},
                                                     Row{"22", "GT-96", "", "", ""}));
            user.press("Esc T Enter");
        });
    // The row stores "Met-A" over "GT-AB", and the evaluation that follows turns it into "No".
    // Finding "Met-A" here would mean that the evaluation had not run.
    EXPECT_EQ(fetch(id).gtstatus, "No");
}

} // namespace
} // namespace zarn

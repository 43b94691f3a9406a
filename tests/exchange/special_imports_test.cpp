#include "exchange/exchange_menu.h"
#include "exchange/export_layouts.h"
#include "exchange/special_files.h"
#include "exchange/special_imports.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SpecialImports : public ScreenTest {
protected:
    void import(const SpecialFile& kind, const std::string& text) {
        applySpecialFile(store, values, kind, loadSpecialFile(kind, folder.write("f.txt", text)));
    }
};

TEST_F(SpecialImports, OnlyAnApCourseOfAGiftedStudentEndsServing) {
    const struct {
        std::string status;
        std::string course;
        std::string serving;
    } cases[] = {
        {"GT-AB", "307000AW", "No-APStudent"}, {"GT-96", "307000a", "No-APStudent"},
        {"GT-AB", "007000AW", "Yes-Moved"},    {"GT-AB", "307000HA", "Yes-Moved"},
        {"GT-AB", "30700A", "Yes-Moved"},      {"Met-A", "307000AW", "Yes-Moved"},
    };
    int psid = 0;
    for (const auto& each : cases) {
        Student expected{.psid = ++psid, .gtstatus = each.status, .gtserve = "Yes-Moved"};
        expected.id = add(expected);
        run(apstatusps, [&](User& user) {
            user.chooseFile(folder.write("ap.txt", "99\t307000AW\n" + std::to_string(psid) + "\t" +
                                                       each.course));
            EXPECT_TRUE(user.isDone());
        });
        expected.gtserve = each.serving;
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
    };
    for (const auto& [text, line] : cases) {
        store.gtdata.change(gifted.id, [](Student& student) { student.gtserve = "Yes"; });
        run(apstatusps, [&, &text = text, &line = line](User& user) {
            user.chooseFile(folder.write("ap.txt", text));
            EXPECT_EQ(user.line(), line);
        });
        EXPECT_EQ(fetch(gifted.id).gtserve, "No-APStudent") << text;
    }
}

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
                                                  "1002\tBo\tKim\t3\tAlder\tx\t\n"
                                                  "1001\tAnn\tLi\t2\tAlder\tA\tEarlier\n"
                                                  " 001001\tAnn\tLi\t2\tAlder\t p\tMs. Muñoz\n"
                                                  "+1002\tBo\tKim\t3\tAlder\tS\tSigned\n"));
            EXPECT_THAT(user.gridRows(),
                        ElementsAre(Row{"1002", "Kim", "Bo", "3", "x", "", ""}, testing::_,
                                    testing::_,
                                    Row{"", "Kim", "Bo", "3", "S", "Signed", "Not an ID"}));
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
    add({.psid = 0, .gtflag = "CC"});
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
    EXPECT_THAT(codes(), ElementsAre("M1", "", "DD", "CC"));

    makeFail("UPDATE ON gtdata", "new.psid = 1002");
    EXPECT_THAT(failureOf([&] { import(wildCardFile(), "1001\t\t\t\tZ\n1002\t\t\t\tZ\n"); }),
                HasSubstr("Nothing was changed."));
    EXPECT_THAT(codes(), ElementsAre("M1", "", "DD", "CC"));
}

TEST_F(SpecialImports, ABrannockExportReadsBack) {
    Student source = studentWithEveryField();
    source.grade = "5";
    source.gtstatus = "GT-AB";
    source.gtserve = "No-Admin";
    source.gtmodel = "E";
    source.ngt = "";
    add(source);
    exportStudents(store, {}, brannockLayout(), folder / "out.txt");

    store.gtdata.replaceAll([&] { add({.stateid = source.stateid, .lname = "Lee", .dbe = "50"}); });
    import(brannockFile(), contentsOf(folder / "out.txt"));
    const Student now = everyone().at(0);
    for (const StudentField& field : brannockLayout().fields) {
        EXPECT_EQ(toText(field.get(now)), toText(field.get(source))) << field.name;
    }
    EXPECT_EQ(now.dbe, "50") << "the export has no such column, and the file's lines end before it";
}

// Each cell is read by the reader of its kind. One that can't be read holds its row back, as a
// column deleted or inserted would otherwise store one field's value in the next.
TEST_F(SpecialImports, ARowWithACellThatCannotBeReadChangesNothing) {
    const Student old{.psid = 1001,
                      .stateid = 11,
                      .grade = "5",
                      .refpmr = "Parent",
                      .refnam = "Old",
                      .gtmodel = "E",
                      .gtflag = "AA"};
    const auto brannockRow = [](const std::string& servicesBegin, const std::string& year) {
        return "11,\"GT-96\",\"\",\"Yes\"," + servicesBegin + "," + year +
               ",\"B\",\"CogAT\",\"98\",\"97\",\"99\",\"96\",\"2\",20181015,,,,,,,,,,,\r\n";
    };
    const std::tuple<SpecialFile, std::string, std::string> cases[] = {
        {referralFile(), "1001\tAnn\tLee\tGr 5\tAlder\tT\tNew\n", "T|Teacher|New|AA|E|"},
        {referralFile(), "1001\tAnn\tLee\tUngraded\tAlder\tT\tNew\n",
         "F|Parent|Old|AA|E|Not a grade"},
        {referralFile(), "1001\tAnn\tLee\t5\tAlder\n", "T|Parent|Old|AA|E|"},
        {wildCardFile(), "1001\tLee\tAnn\t5th\tM1\n", "F|Parent|Old|M1|E|"},
        {wildCardFile(), "1001\tLee\tAnn\tM1\n", "F|Parent|Old|AA|E|Not a grade"},
        {brannockFile(), brannockRow("05-Sep-19", "2019"), "F|Parent|Old|AA|B|"},
        {brannockFile(), brannockRow("Pending", "2019"), "F|Parent|Old|AA|E|Not a date"},
        {brannockFile(), brannockRow("20190905", "N/A"), "F|Parent|Old|AA|E|Not a number"},
    };
    for (const auto& [kind, text, after] : cases) {
        store.gtdata.replaceAll([&] { add(old); });
        const LoadedRows rows = loadSpecialFile(kind, folder.write("f.txt", text));
        ASSERT_EQ(rows.size(), 1U) << text;
        applySpecialFile(store, values, kind, rows);
        const Student s = everyone().at(0);
        EXPECT_EQ(join({toText(s.refrd), s.refpmr.str(), s.refnam.str(), s.gtflag.str(),
                        s.gtmodel.str(), rows.loaded(0).reason},
                       "|"),
                  after)
            << text;
    }
}

// Padding is no part of a value: a row padded with blanks reads as the same row without them.
TEST_F(SpecialImports, ABrannockFileWithPaddedCellsReadsAsItsValues) {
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

TEST_F(SpecialImports, BrannockRowsAreReviewedByStateIdAndThenEvaluated) {
    const RecordId id = add({.stateid = 11, .lname = "Lee", .gtstatus = "GT-AB"});
    run([](Context& context) { brannock(context, {}); },
        [&](User& user) {
            user.chooseFile(folder.write("none.txt", "0,\"GT-AB\"\n"));
            EXPECT_EQ(user.line(), "none.txt has no row with a State ID in column 1. Nothing was "
                                   "changed.");
            EXPECT_TRUE(user.isDone());
        });
    run([](Context& context) { brannock(context, {}); },
        [&](User& user) {
            user.chooseFile(folder.write("f.txt", "22,\"GT-96\"\n11,\"Met-A\"\n"));
            EXPECT_THAT(user.gridRows(), ElementsAre(Row{"11", "Met-A", "", "", ""},
                                                     Row{"22", "GT-96", "", "", ""}));
            user.press("Esc T Enter");
        });
    EXPECT_EQ(fetch(id).gtstatus, "No");
}

} // namespace
} // namespace zarn

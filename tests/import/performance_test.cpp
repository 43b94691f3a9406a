// Dimension C: the GPA import, the performance task's import, and its correction pass.
#include "import/aptitude/task_correction.h"
#include "import_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The state's own results file, under its line of titles.
const std::string stateTitles =
    "testadmin,districtid,district,schoolid,stateid,psid,school,fname,lname,dob,grade,gender,"
    "hispanic,racei,racea,raceb,racep,racew,fedreport,lunch,qdim,qdimname,qdimt,qdimvr,qdimnvm,"
    "qdimq,qdimg,qdimdate,vnoscore,nvnoscore,vrubric1,vrubric2,vrubric3,vrubric4,vrubric5,vtotal,"
    "nvrubric1,nvrubric2,nvrubric3,nvrubric4,nvrubric5,nvrubric6,nvrubric7,nvtotal,qualify,totalv,"
    "totalnv,stargrade,checked,mhispanic,mracei,mracea,mraceb,mracep,mracew,phispanic,pracei,"
    "pracea,praceb,pracep,pracew,uid";

/// A line of the state's file with the cells named "title=value", under `titles`.
std::string stateLine(const std::string& cells, const std::string& titles = stateTitles) {
    // These defaults go into each line, and a named cell of the same title replaces one. The
    // school carries its own quotes because it holds a comma, which would otherwise end the cell
    // and move those after it by one.
    std::map<std::string, std::string> given{
        {"testadmin", "SP25"}, {"districtid", "15989"}, {"school", "\"Alder Elementary, Main\""}};
    // Blanks part the cells and '=' parts a title from its value, so a value can hold neither. A
    // cell needs its '=', since pair[1] is read without a check.
    for (const std::string& cell : split(cells, ' ')) {
        const Row pair = split(cell, '=');
        given[pair[0]] = pair[1];
    }
    Row line;
    // The order comes from `titles`, not from `cells`. Indexing the map yields an empty cell for a
    // title without a value, so the line has as many cells as there are titles. A value whose
    // title isn't in `titles` is dropped without notice, so a misspelled title in a test shows up
    // only as a blank cell.
    for (const std::string& title : split(titles, ',')) {
        line.push_back(given[title]);
    }
    return join(line, ",") + "\n";
}

// The students, dates and results that several tests share. A test adds its students, runs a
// command on a small file, then reads the students back from the store.
class Performance : public ImportTest {
protected:
    // The IDs of the rows that the last import put on its list, in stored order. Repeats and an ID
    // of 0 are kept, so a test sees each listed row and not just each student.
    std::vector<std::int64_t> listedIds() const {
        std::vector<std::int64_t> ids;
        for (const NotFound& row : store.notfnd.all()) {
            ids.push_back(row.psid);
        }
        return ids;
    }

    // Must stay declared ahead of highVerbal, whose initializer reads it: members are initialized
    // in the order of their declaration.
    Date earlier{2025, 3, 1};
    // One half of qualifying: with a GPA of 3.10 a sixth grader who has it is "Met-A", with 3.85
    // "GT-AC". Tests add it where the status should turn on the GPA or the task alone.
    AptitudeResult highVerbal{.name = "CogAT", .verbal = "94", .grade = "3", .date = earlier};
};

// ID 1 is held by two students and stands on two lines. The first line wins, so both students get
// 3.857 cut to 3.85, and the line with 2 is listed as repeated. A GPA of 0.00 counts as none and
// leaves the stored 3.10 with its date.
TEST_F(Performance, AGpaGoesToEveryStudentOfItsIdAndNeverBlanksAnEarlierOne) {
    const RecordId first = add({.psid = 1, .grade = "6", .aptitude = {highVerbal}});
    const RecordId twin = add({.psid = 1, .grade = "6"});
    const RecordId zero =
        add({.psid = 2, .grade = "6", .pd_gr = "3.10", .pd_g = "5", .pd_gr_d = earlier});
    const RecordId absent = add({.grade = "6"});
    run(gpah, [&](User& user) {
        openReview(user,
                   file("ID\tFN\tLN\tGrade\n9\t\tStranger\t5\t\t3\n2\t\tZero\t5\t\t0.00\n"
                        "1\t\tFirst\t5\t\t3.857\n1\t\tSecond\t5\t\t2\n8\t\tKinder\tK\t\t4\n"));
        user.press("Esc t Enter");
        Row listed;
        for (const Row& row : user.previewRows()) {
            listed.push_back(row[1] + ": " + row[6]);
        }
        // The list runs by ID (1, 2, 9), not in the file's order. The kindergarten line is absent
        // from it, although its ID 8 matches nobody either.
        EXPECT_THAT(listed,
                    ElementsAre("Second: ID repeated", "Zero: No GPA", "Stranger: No ID Match"));
    });
    EXPECT_EQ(fetch(first).gtstatus, "GT-AC");
    EXPECT_EQ(fetch(twin).pd_gr, "3.85");
    EXPECT_EQ(fetch(zero).pd_gr, "3.10");
    EXPECT_EQ(fetch(zero).pd_gr_d, earlier);
    // A student without an ID is matched by no line, but still comes out of the run with a status.
    EXPECT_EQ(fetch(absent).gtstatus, "No");
}

// The scale ends at 4.00, which itself is accepted: 4.01, 85 and -1 are listed, while 4.00 is
// stored and qualifies its student.
TEST_F(Performance, AGpaOffTheFourPointScaleIsListedAndLeavesTheEarlierOne) {
    // Compares the GPA, its grade and its date as one value, so that a refused line that changed
    // just the date or the grade would fail the test too.
    const auto gpaOf = [&](RecordId id) {
        const Student student = fetch(id);
        return std::tuple(student.pd_gr.str(), student.pd_g.str(), student.pd_gr_d);
    };
    const auto earlierGpa = std::tuple("3.10", "5", earlier);
    const RecordId percentage = add({.psid = 1, .grade = "6", .aptitude = {highVerbal}});
    const RecordId above =
        add({.psid = 2, .grade = "6", .pd_gr = "3.10", .pd_g = "5", .pd_gr_d = earlier});
    const RecordId below =
        add({.psid = 3, .grade = "6", .pd_gr = "3.10", .pd_g = "5", .pd_gr_d = earlier});
    const RecordId top = add({.psid = 4, .grade = "6", .aptitude = {highVerbal}});
    run(gpah, [&](User& user) {
        openReview(user, file("1\t\tPercent\t6\t\t85\n2\t\tAbove\t6\t\t4.01\n"
                              "3\t\tBelow\t6\t\t-1\n4\t\tTop\t6\t\t4.00\n"
                              "4\t\tAgain\t6\t\t3\n9\t\tStranger\t6\t\t3\n2\t\tNone\t6\t\t0\n"));
        user.press("Esc t Enter");
        std::vector<Row> listed;
        for (const Row& row : user.previewRows()) {
            listed.push_back({row[1], row[4], row[6]});
        }
        // Repetition is judged before the GPA itself. ID 2's second line holds 0 and is listed as
        // "ID repeated", not "No GPA", even though the first line of that ID was refused and
        // stored nothing.
        EXPECT_THAT(listed, ElementsAre(Row{"Percent", "85", "Not on 4.00 scale"},
                                        Row{"Above", "4.01", "Not on 4.00 scale"},
                                        Row{"None", "0", "ID repeated"},
                                        Row{"Below", "-1", "Not on 4.00 scale"},
                                        Row{"Again", "3", "ID repeated"},
                                        Row{"Stranger", "3", "No ID Match"}));
    });
    // Refusing the line doesn't keep the student out of the evaluation: the GPA fields stay empty,
    // yet the status becomes "Met-A" from the aptitude result.
    EXPECT_EQ(gpaOf(percentage), std::tuple("", "", Date()));
    EXPECT_EQ(fetch(percentage).gtstatus, "Met-A");
    EXPECT_EQ(gpaOf(above), earlierGpa);
    EXPECT_EQ(gpaOf(below), earlierGpa);
    EXPECT_EQ(fetch(top).pd_gr, "4.00");
    EXPECT_EQ(fetch(top).gtstatus, "GT-AC");
}

// A Credits column inserted before the GPA puts the credits where the GPA belongs: such a line is
// listed with its reason, and a file of such lines is refused. An ID too wide for its field, or
// one that a spreadsheet rewrote, is listed as no ID.
TEST_F(Performance, AGpaLineWithACellTooManyOrAnIdTooWideIsListedWithItsReason) {
    // This student already qualifies by 3.90. Were the shifted line stored, its credits of 3.5
    // would replace that GPA, so the checks at the end would show it in both the GPA and the
    // status.
    const RecordId shifted = add({.psid = 1,
                                  .grade = "6",
                                  .aptitude = {highVerbal},
                                  .pd_gr = "3.90",
                                  .pd_g = "5",
                                  .pd_gr_d = earlier});
    const RecordId sound = add({.psid = 2, .grade = "6", .aptitude = {highVerbal}});
    const std::string withCredits = "1\t\tShifted\t6\tBirch\t3.5\t3.90\n";
    // With the extra cell on both lines, loading itself fails, before there is a review. The same
    // line next to sound ones, below, is merely listed.
    EXPECT_THAT(failureOf([&] { load(gpah, file(withCredits + withCredits)); }),
                HasSubstr("holds more cells on every line than its layout: line 1 has 7 cells "
                          "where the layout has 6."));
    run(gpah, [&](User& user) {
        // The sound line ends in two empty cells, eight in all. Blank cells past the layout's six
        // don't count as too many, so it is stored, while the seventh cell of the shifted line
        // holds 3.90 and does count.
        openReview(user, file(withCredits + "2\t\tSound\t6\tBirch\t3.80\t\t\n" +
                              "1000000000001\t\tWide\t6\tBirch\t3.80\n" +
                              "1.00002E+05\t\tRewritten\t6\tBirch\t3.80\n" +
                              "'100002\t\tQuoted\t6\tBirch\t3.80\n"));
        // The grid shows just the line that can be stored; the other four appear in the list after
        // the answer.
        EXPECT_EQ(user.gridRows().size(), 1U);
        user.press("Esc t Enter");
        std::vector<Row> listed;
        for (const Row& row : user.previewRows()) {
            listed.push_back({row[0], row[1], row[6]});
        }
        // Lines whose ID can't be read come ahead of ID 1, in the order of the file. The ID is
        // shown as the file spells it, so that the user can find the line.
        EXPECT_THAT(listed, ElementsAre(Row{"1000000000001", "Wide", "Not an ID"},
                                        Row{"1.00002E+05", "Rewritten", "Not an ID"},
                                        Row{"'100002", "Quoted", "Not an ID"},
                                        Row{"1", "Shifted", "7 cells where the layout has 6"}));
    });
    EXPECT_EQ(fetch(shifted).pd_gr, "3.90");
    EXPECT_EQ(fetch(shifted).gtstatus, "GT-AC");
    EXPECT_EQ(fetch(sound).pd_gr, "3.80");
}

// A GPA file whose School column was deleted has its GPAs where the school belongs, and none where
// the GPA does. It stores nothing, and is refused without a list or a log row.
TEST_F(Performance, AGpaFileThatStoresNothingIsRefusedAndNotLogged) {
    const RecordId student = add({.psid = 1, .grade = "6", .pd_gr = "3.10", .pd_gr_d = earlier});
    add({.psid = 2, .grade = "6"});
    run(gpah, [&](User& user) {
        // Each line has five cells: the 3.85 lands in the fifth, the school's, and the sixth, the
        // GPA's, is missing. Hence "No GPA" for both rows.
        openReview(user, file("1\tAnn\tLee\t6\t3.85\n2\tBo\tKim\t6\t3.50\n"));
        user.press("Esc t Enter");
        EXPECT_EQ(user.line(),
                  "results.txt has nothing to store: \"No GPA\" in 2 rows. Nothing was imported.");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_EQ(fetch(student).pd_gr, "3.10");
    // testadd is the log of imports. A refused file must leave no row there, or the log would show
    // an import that stored nothing.
    EXPECT_TRUE(store.testadd.all().empty());
}

TEST_F(Performance, OnlyAPlainNumberIsAGpaAndItIsStoredAsTheNumberItSpells) {
    // One spelling of a GPA and what becomes of it. An empty `listed` means that the row is stored
    // and doesn't appear in the list.
    struct Cell {
        std::string gpa;
        std::string stored; ///< where not the earlier 3.10
        std::string listed; ///< the reason, where the row is listed
    };
    // The scale is judged on the number as spelled, and the cut to the field's width comes
    // afterwards: 4.000 becomes 4.00, but 4.001 is refused. Leading zeros and a trailing point go,
    // so "003.857" is stored as "3.85" and "03." as "3", while ".5" stays as it is.
    const Cell cells[] = {
        {"3,9", "3.10", "Not a number"},
        {"1e1", "3.10", "Not a number"},
        {"3.85abc", "3.10", "Not a number"},
        {".", "3.10", "Not a number"},
        {"3.9.1", "3.10", "Not a number"},
        {" 3.9 ", "3.9", ""},
        {"4", "4", ""},
        {".5", ".5", ""},
        {"03.", "3", ""},
        {"003.857", "3.85", ""},
        {"4.000", "4.00", ""},
        {"4.001", "3.10", "Not on 4.00 scale"}, // its field would cut it to 4.00
        {"4.0000000000001", "3.10", "Not on 4.00 scale"},
        {"-1", "3.10", "Not on 4.00 scale"},
        {"", "3.10", "No GPA"},
    };
    std::string rows;
    std::vector<RecordId> students;
    // Each spelling gets its own student and ID, so that no row is listed as a repeat of another.
    // All start from 3.10, which none of the accepted spellings equals; finding it afterwards
    // therefore means that nothing was written.
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const std::string id = std::to_string(i + 1);
        students.push_back(add({.psid = static_cast<std::int64_t>(i + 1),
                                .grade = "6",
                                .aptitude = {highVerbal},
                                .pd_gr = "3.10",
                                .pd_g = "5",
                                .pd_gr_d = earlier}));
        rows += id + "\t\tRow" + id + "\t6\t\t" + cells[i].gpa + "\n";
    }
    std::vector<Row> listed;
    run(gpah, [&](User& user) {
        openReview(user, file(rows));
        user.press("Esc t Enter");
        for (const Row& row : user.previewRows()) {
            listed.push_back({row[1], row[4], row[6]});
        }
    });
    std::vector<Row> expected;
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const Cell& cell = cells[i];
        const Student student = fetch(students[i]);
        EXPECT_EQ(student.pd_gr, cell.stored) << cell.gpa;
        // Dimension C judges what was stored: 3.9 and 4 meet it, the earlier 3.10 does not.
        EXPECT_EQ(student.gtstatus, numericValue(cell.stored) >= 3.75 ? "GT-AC" : "Met-A")
            << cell.gpa;
        // The IDs rise with the index, so the expected rows come out in the list's order by ID.
        if (!cell.listed.empty()) {
            expected.push_back(
                {"Row" + std::to_string(i + 1), std::string(trimmed(cell.gpa)), cell.listed});
        }
    }
    EXPECT_EQ(listed, expected);
}

// A row that is flagged and brings new scores gives its student the status and the summary in the
// same import. Each student here differs in one condition: the dimension, the flag, an earlier
// status or unchanged scores.
TEST_F(Performance, AFlaggedTaskRowWithNewScoresQualifiesAtOnce) {
    const RecordId byAptitude = add({.psid = 1, .grade = "3"});
    const RecordId byAchievement = add({.psid = 2, .grade = "5"});
    const RecordId byScores = add({.psid = 3, .grade = "3", .aptitude = {highVerbal}});
    const RecordId gifted = add({.psid = 4, .grade = "3", .gtstatus = "GT-96"});
    // The file repeats these very scores under a flag. The task's date moves to the new one, but
    // the status stays "No", because a flag counts only along with changed scores.
    const RecordId unchanged = add({.psid = 5, .grade = "3", .ptp = {"9", "8", "3", earlier}});
    add({.psid = 6, .grade = "6"});
    // Students who qualify come out with "Yes" for service all the same, as checked below.
    values.serve = "N/A";
    import(ptaimport, file("1,A,,,3,9,8,Y,A,CogAT,0,95,,90,2,20241020,1\n"
                           "2,B,,,5,9,20,Y,,MAP,,96,80,,4,10/20/2024,1\n"
                           "3,C,,,3,18,8,\"  \"\n4,D,,,3,9,8,Y,B\n5,E,,,3,9,8,Y,B\n"
                           "6,F,,,6,9,8\n1,G,,,3,1,1\n0,H,,,3,9,8\n7,NoScore,,,3,0,\n"));

    // Kept in a named variable because std::tie holds references to its fields, and several checks
    // read them.
    const Student a = fetch(byAptitude);
    EXPECT_EQ(a.ptp, (TaskResult{"9", "8", "3", tested}));
    // The total of 0 in the file means no score, so datot is empty while the verbal 95 and
    // quantitative 90 are kept. The date is read both as 20241020 here and as 10/20/2024 in the
    // next student's row.
    EXPECT_EQ(std::tie(a.gtstatus, a.gtserve, a.gtmodel, a.dcname, a.daname, a.datot, a.dav, a.daq),
              std::tuple("GT-AC", "Yes", "E", "PTA Pri", "CogAT", "", "95", "90"));
    EXPECT_EQ(std::tie(a.dad, a.dcd, a.zarn_date),
              std::tuple(Date(2024, 10, 20), tested, services));
    EXPECT_EQ(a.aform, 2026);

    const Student b = fetch(byAchievement);
    EXPECT_EQ(std::tie(b.gtstatus, b.dcname, b.dcnv, b.dbname, b.dber, b.dbm, b.dbg),
              std::tuple("GT-BC", "PTA Int", "20", "MAP", "96", "80", "4"));

    // This row's flag is just blanks, so it isn't flagged. The student qualifies through the
    // evaluation, by the new verbal 18 together with the stored aptitude result.
    EXPECT_EQ(fetch(byScores).gtstatus, "GT-AC");
    EXPECT_EQ(fetch(byScores).gtserve, "Yes");
    // An earlier gifted status is not replaced, though the row's new task scores are stored.
    EXPECT_EQ(fetch(gifted).gtstatus, "GT-96");
    EXPECT_EQ(fetch(gifted).ptp.verbal, "9");
    EXPECT_EQ(fetch(unchanged).gtstatus, "No");
    EXPECT_EQ(fetch(unchanged).ptp.date, tested);
    // The grade 6 row, the second row of ID 1 and the row with ID 0 are listed. ID 7 has a score
    // of 0 and a blank, which is no score at all, so it is passed over without being listed.
    EXPECT_THAT(listedIds(), ElementsAre(6, 1, 0));
}

// A dimension is read whatever its case, and a test name that the summary can't hold whole is not
// cut into another: that row's student is not qualified by it.
// The state's results of two administrations would store both at the one date typed.
TEST_F(Performance, TheStatesResultsOfTwoAdministrationsAreRefused) {
    add({.psid = 8, .grade = "3"});
    // Both lines have the same student and different scores. The refusal comes from loading, so it
    // doesn't depend on an answer in the review.
    const Path twice = file("testadmin,psid,grade,vtotal,nvtotal\nSP26,8,3,9,8\nSP25,8,2,7,6\n");
    EXPECT_THAT(failureOf([&] { load(ptaimport, twice); }),
                HasSubstr("more than one term: \"SP26\" in 1 row, \"SP25\" in 1 row."));
}

// The two rows differ mainly in the test's name: "b" is read as B and "MAP" fits, so the first
// student qualifies. The second name doesn't fit, so neither the status nor the summary's name is
// written.
TEST_F(Performance, AQualifyingTestNameTooLongForItsSummaryQualifiesNobody) {
    const RecordId lower = add({.psid = 8, .grade = "3"});
    const RecordId longName = add({.psid = 9, .grade = "3"});
    import(ptaimport,
           file("8,H,,,3,9,8,Y,b,MAP,,96,80,,3,10/20/2024,1\n"
                "9,I,,,3,9,8,Y,A,CogAT Form 7 Level 10 Screening,97,,,,3,10/20/2024,1\n"));
    const Student b = fetch(lower);
    EXPECT_EQ(std::tie(b.gtstatus, b.dber), std::tuple("GT-BC", "96"));
    EXPECT_EQ(fetch(longName).gtstatus, "No");
    EXPECT_EQ(fetch(longName).daname, "");
}

// The qualifying result's scores are those of its dimension and of the test that it names: an
// aptitude test's and most achievement tests' percentiles, the state test's scale scores; its date
// can't lie after today. Codes padded with blanks keep their meaning, and a line with a cell too
// many is listed.
TEST_F(Performance, TheQualifyingResultIsReadOnTheScaleOfTheTestThatItNames) {
    std::vector<RecordId> students;
    for (std::int64_t psid = 1; psid <= 4; ++psid) {
        students.push_back(add({.psid = psid, .grade = "3"}));
    }
    // 150 is out of range as a percentile for MAP and CogAT, yet 700 in the same column is
    // accepted for SCReady. The last row's unquoted comma splits "Alder, Main" in two, which puts
    // "Main" in the grade's place.
    const std::string rows = "1,A,,,3,9,8, BOTH , B ,MAP,,150,80,,3,09/08/2025\n"
                             "2,B,,,3,9,8,Y,B,SCReady,,700,690,,3,05/01/2025\n"
                             "3,C,,,3,9,8,Y, A ,CogAT,150,95,,90,3,03/16/2026\n"
                             "4,D,,Alder, Main,3,9,8,,,,,,,,,,1\n";
    Row unread;
    // Loading reports the cells that it couldn't read without dropping their rows. The same text
    // is then imported, to show what such a row still stores.
    for (const ImportRow& row : load(ptaimport, file(rows)).rows) {
        for (const UnreadCell& cell : row.unread) {
            unread.push_back(std::string(cell.title) + " " + cell.text + ": " +
                             std::string(cell.reason));
        }
    }
    // The cells are named by the state's titles, although this file has no line of titles.
    EXPECT_THAT(unread, ElementsAre("qdimvr 150: Out of range", "qdimt 150: Out of range",
                                    "qdimdate 03/16/2026: After today", "grade Main: Not a grade"));
    import(ptaimport, file(rows));

    // One unreadable score doesn't undo the qualification: dber stays empty, while the 80 beside
    // it and the grade are stored.
    const Student map = fetch(students[0]);
    EXPECT_EQ(std::tie(map.gtstatus, map.dbname, map.dber, map.dbm, map.dbg),
              std::tuple("GT-BC", "MAP", "", "80", "3"));
    const Student state = fetch(students[1]);
    EXPECT_EQ(std::tie(state.gtstatus, state.dber, state.dbm), std::tuple("GT-BC", "700", "690"));
    // The date after today is left empty, and the status is given nonetheless.
    const Student cogat = fetch(students[2]);
    EXPECT_EQ(std::tie(cogat.gtstatus, cogat.datot, cogat.dav, cogat.daq, cogat.dad),
              std::tuple("GT-AC", "", "95", "90", Date()));
    // Shifted by one cell, the row would give verbal 3, which is its grade, and nonverbal 9, which
    // is its verbal score. It is listed instead, and the task stays empty.
    EXPECT_EQ(fetch(students[3]).ptp, TaskResult());
    ASSERT_EQ(store.notfnd.all().size(), 1U);
    EXPECT_EQ(store.notfnd.all()[0].nfreason, "18 cells where the layout has 17");
}

// Finds each value by its title, with fallbacks. Student 1 has both vtotal=16 and totalv=5, and
// vtotal is used; student 3 has just totalv=14, which then serves. Likewise grade=2 goes before
// stargrade=4, and student 2, without a grade, takes stargrade=4.
TEST_F(Performance, TheStatesOwnFileIsReadByItsTitles) {
    const RecordId byAptitude = add({.psid = 1, .grade = "2"});
    const RecordId byAchievement = add({.psid = 2, .grade = "4"});
    const RecordId unflagged = add({.psid = 3, .grade = "5"});
    const RecordId sixth = add({.psid = 4, .grade = "6"});
    const RecordId unscored = add({.psid = 5, .grade = "3"});
    values.serve = "Yes";
    import(ptaimport,
           file(stateTitles + "\n" +
                stateLine("psid=1 lname=Lee grade=2 vtotal=16 nvtotal=12 totalv=5 totalnv=5 "
                          "qualify=V qdim=A qdimname=CogAT qdimt=0 qdimvr=97 qdimnvm=88 "
                          "qdimq=90 qdimg=2 qdimdate=8/20/2024 stargrade=4") +
                stateLine("psid=2 stargrade=4 vtotal=20 nvtotal=25 qualify=BOTH qdim=B "
                          "qdimname=SCReady qdimvr=700 qdimnvm=690 qdimg=3 qdimdate=5/1/2024") +
                stateLine("psid=3 grade=5 totalv=14 totalnv=18") +
                stateLine("psid=4 grade=6 vtotal=12 nvtotal=12 qualify=NV qdim=A") +
                stateLine("psid=5 grade=3 qualify=V qdim=A") +
                stateLine("psid=1 grade=2 vtotal=9 nvtotal=9")));

    const Student a = fetch(byAptitude);
    EXPECT_EQ(a.ptp, (TaskResult{"16", "12", "2", tested}));
    EXPECT_EQ(std::tie(a.gtstatus, a.gtserve, a.dcname, a.daname, a.datot, a.dav, a.danv, a.daq,
                       a.dag, a.dad),
              std::tuple("GT-AC", "Yes", "PTA Pri", "CogAT", "", "97", "88", "90", "2",
                         Date(2024, 8, 20)));
    const Student b = fetch(byAchievement);
    // The grade chooses the task: grade 2 above went to ptp, and grades 4 and 5 go to pti.
    EXPECT_EQ(b.pti, (TaskResult{"20", "25", "4", tested}));
    EXPECT_EQ(std::tie(b.gtstatus, b.dcname, b.dbname, b.dber, b.dbm, b.dbd),
              std::tuple("GT-BC", "PTA Int", "SCReady", "700", "690", Date(2024, 5, 1)));
    EXPECT_EQ(fetch(unflagged).pti, (TaskResult{"14", "18", "5", tested}));
    EXPECT_FALSE(fetch(unflagged).isGifted());
    // Grade 6 has neither task, and the flag alone stores nothing for student 5. Both are listed,
    // as is the second row of ID 1.
    EXPECT_EQ(fetch(sixth).pti, TaskResult());
    EXPECT_EQ(fetch(unscored).ptp, TaskResult());
    EXPECT_THAT(listedIds(), ElementsAre(1, 4, 5));
    // The quoted cell arrives whole and without its quotes, comma included.
    EXPECT_EQ(store.notfnd.all().at(0).school, "Alder Elementary, Main");

    // Without "qual" the correction pass would find no row to apply.
    run(ptaimportfix, [&](User& user) {
        // The correction pass needs no task scores: qual=1 qualifies student 5, whom the import
        // above had passed by for want of them. qual=0 leaves student 3 as before.
        user.chooseFile(
            file(stateTitles + ",qual\n" +
                 stateLine("psid=5 qdim=A qdimname=NGAT qdimvr=95 qual=1", stateTitles + ",qual") +
                 stateLine("psid=3 qdim=A qdimname=NGAT qdimvr=95 qual=0", stateTitles + ",qual")));
        user.press("Esc t Enter");
    });
    EXPECT_EQ(fetch(unscored).gtstatus, "GT-AC");
    EXPECT_EQ(fetch(unscored).dav, "95");
    EXPECT_FALSE(fetch(unflagged).isGifted());
}

// Only a line with the title of the ID or of a score is titles. Any other first line is a row,
// which the score filter drops when it holds no scores.
TEST_F(Performance, AFirstLineIsTitlesOnlyWhereItHoldsTheIdsOrAScoresTitle) {
    // None of these headings is the state's title of the ID or of a score, so the line is taken
    // for a row. It has no scores to keep, and just the data row below it loads.
    const std::string ownHeadings = "PowerSchool ID,Last Name,First Name,School,Grade,Verbal,"
                                    "NonVerbal,Qualified,Dim,Test,Total,VR,NVM,Q,G,Date,Qual\n";
    const std::string row = "7,Lee,Ann,Alder,3,12,9,Y,A,CogAT,,,,,,,1\n";
    std::string otherIdsTitles = stateTitles;
    // The commas in the search keep it to the whole title, and 6 is the length of ",psid,". The
    // line keeps its score titles, so it still counts as titles and is refused for lacking the ID
    // rather than read as a row.
    otherIdsTitles.replace(otherIdsTitles.find(",psid,"), 6, ",PowerSchoolID,");
    // A case either loads the rows in `loaded` or fails with `refusal`; where `refusal` is set,
    // `loaded` isn't looked at.
    struct Case {
        std::string name;
        std::string text;
        Row loaded; ///< "psid grade verbal nonverbal" of each row
        std::string refusal;
    };
    const Case cases[] = {
        {"the state's titles",
         stateTitles + "\n" + stateLine("psid=5 grade=2 vtotal=16 nvtotal=12"),
         {"5 2 16 12"}},
        {"a line of other headings", ownHeadings + row, {"7 3 12 9"}},
        {"a data row", "8,Kim,Bo,Birch,4,10,11\n" + row, {"8 4 10 11", "7 3 12 9"}},
        {"psid and names without a score",
         "psid,lname,fname\n" + row,
         {},
         "has no column \"vtotal\" or \"totalv\" or \"nvtotal\" or \"totalnv\"."},
        {"psid without another title", "psid,lname,grade,totalnv\n1,A,3,10\n", {"1 3  10"}},
        {"the state's titles with another ID's",
         otherIdsTitles + "\n" + row,
         {},
         "has no column \"psid\"."},
    };
    for (const Case& each : cases) {
        if (!each.refusal.empty()) {
            EXPECT_THAT(failureOf([&] { load(ptaimport, file(each.text)); }),
                        HasSubstr(each.refusal))
                << each.name;
            continue;
        }
        Row loaded;
        // A missing score leaves two blanks in a row: "1 3  10" is grade 3, no verbal score and
        // nonverbal 10. That case also shows that a single score title is enough.
        for (const ImportRow& r : load(ptaimport, file(each.text)).rows) {
            loaded.push_back(join(
                {std::to_string(r.psid), r.grade.str(), r.verbal.str(), r.nonverbal.str()}, " "));
        }
        EXPECT_EQ(loaded, each.loaded) << each.name;
    }

    // The correction pass reads the same way.
    run(ptaimportfix, [&](User& user) {
        user.chooseFile(file(ownHeadings + row));
        EXPECT_EQ(user.gridRows().size(), 1U) << user.line();
    });
}

TEST_F(Performance, WithoutATaskDateOnlyTheDifferingRowsAreListed) {
    // Student 1's row equals this and has nothing to store, so it isn't listed. Student 2's verbal
    // 19 differs from the stored 9, but without a date it can't be stored.
    const TaskResult stored{"9", "8", "3", earlier};
    add({.psid = 1, .grade = "3", .ptp = stored});
    const RecordId differing = add({.psid = 2, .grade = "3", .ptp = stored});
    // Clears the task's date, which the user would otherwise have given.
    values.tstname_d = {};
    import(ptaimport, file("1,A,,,3,9,8\n2,B,,,3,19,8,Y,A,CogAT\n"));
    EXPECT_TRUE(store.testadd.all().empty());
    EXPECT_EQ(fetch(differing).ptp, stored);
    EXPECT_EQ(fetch(differing).gtstatus, "No");
    // Compares whole rows: the list carries the scores and the qualifying cells along with the
    // reason, so that none of what the row held is lost to the user. The flag doesn't qualify the
    // student either, as the status above shows.
    EXPECT_THAT(store.notfnd.all(), ElementsAre(NotFound{.psid = 2,
                                                         .name1 = "B",
                                                         .nfreason = "No task date",
                                                         .g = "3",
                                                         .v = "19",
                                                         .nv = "8",
                                                         .qualified = "Y",
                                                         .qdim = "A",
                                                         .qdimname = "CogAT"}));
}

TEST_F(Performance, ADeclinedTaskImportStillEvaluatesEveryone) {
    const RecordId id = add({.psid = 1, .grade = "3", .aptitude = {highVerbal}});
    run(ptaimport, [&](User& user) {
        // The row without an ID doesn't appear in the grid, which therefore has one row.
        openReview(user, file("1,A,,,3,19,8,Y\n0,Hidden,,,3,9,8\n"));
        EXPECT_EQ(user.gridRows().size(), 1U);
        // Leaves out the "t" that accepts the import in the other tests.
        user.press("Esc Enter");
    });
    // The status comes from the stored aptitude result and the evaluation, not from the file: the
    // task is still empty and the log has no row.
    EXPECT_EQ(fetch(id).gtstatus, "PTA");
    EXPECT_EQ(fetch(id).ptp, TaskResult());
    EXPECT_TRUE(store.testadd.all().empty());
}

TEST_F(Performance, TheCorrectionPassRewritesStatusSummaryAndStrengthOnly) {
    // Student 1 has a task summary and a total that must survive, student 3 gets a row marked 0,
    // student 4 a row with an unknown dimension, and the last has no ID, so that the row with ID 0
    // could wrongly find someone.
    for (const Student& each : std::vector<Student>{
             {.psid = 1,
   .datot = "91",
   .dcname = "PTA Int",
   .dcv = "18",
   .dcnv = "24",
   .dcg = "4",
   .gtstatus = "GT-AB"},
             {.psid = 2, .gtstatus = "No", .gtserve = "N/A"},
             {.psid = 3, .dber = "95", .dbm = "97", .gtstatus = "GT-BC", .gtmodel = "E"},
             {.psid = 4, .gtstatus = "GT-96", .gtmodel = "M"},
             {.gtstatus = "No"}}) {
        add(each);
    }
    // Taken before the pass, then changed below in just the fields that it may write. Comparing
    // whole students afterwards catches a write to any other field.
    std::vector<Student> expected = everyone();
    run(ptaimportfix, [&](User& user) {
        // The task scores may be blank here, as the last cell decides: 1 applies the row, 0 passes
        // it over. The total of 0 for student 1 is no score, so the stored 91 stays.
        user.chooseFile(file("1,A,,,4,,,,A,NGAT,0,94,,,,,1\n2,B,,,4,,,,B,MAP,,96,80,,,,1\n"
                             "3,C,,,4,9,9,Y,A,NGAT,,,,,,,0\n4,D,,,4,,,,X,,,,,,,,1\n"
                             "0,E,,,4,,,,A,,,,,,,,1\n9,F,,,4,,,,A,,,,,,,,1\n"));
        EXPECT_THAT(user.gridHeadings(), ElementsAre("PS ID", "Last Name", "First Name", "Grade",
                                                     "V", "NV", "Qual", "QAssessment"));
        user.press("Esc");
        EXPECT_THAT(user.text(), HasSubstr("Did QAssessment have Assessments list?\nDid data"));
        user.press("t Enter");
        EXPECT_EQ(user.previewRows().size(), 2U);
    });
    std::tie(expected[0].gtstatus, expected[0].daname, expected[0].dav, expected[0].gtmodel) =
        std::tuple("GT-AC", "NGAT", "94", "B");
    std::tie(expected[1].gtstatus, expected[1].dbname, expected[1].dber, expected[1].dbm,
             expected[1].gtmodel) = std::tuple("GT-BC", "MAP", "96", "80", "E");
    // No row was applied to student 3, yet the model changes from E to M: the pass works it out
    // anew for students outside the file's applied rows too.
    expected[2].gtmodel = "M";
    EXPECT_EQ(everyone(), expected);
    // Dimension X for student 4 changes nothing and isn't listed, because the student was found.
    EXPECT_THAT(listedIds(), ElementsAre(0, 9));
    EXPECT_THAT(store.testadd.all(),
                ElementsAre(LoggedImport{"PTA 2025 Fix", {}, {}, today, "PSID"}));
    EXPECT_EQ(values.serve, "No");
    EXPECT_EQ(values.gtdate_d, Date(2026, 9, 3));
}

// A row of a student who was found, whose task stays as it was, says why, as one that qualifies
// without task scores does; that of a row which found nobody stays empty. A row without scores or
// a mark of qualifying is passed over. A cell of the qualifying result that can't be read leaves
// the student's field as it was, and the review says why.
TEST_F(Performance, ATaskRowThatStoredNothingSaysWhyAndAnUnreadQualifyingCellChangesNothing) {
    add({.psid = 1, .grade = "3"});
    add({.psid = 2, .grade = "6"});
    const RecordId unscored = add({.psid = 6, .grade = "3"});
    run(ptaimport, [&](User& user) {
        // ID 7 has zeros and no flag, so it is passed over; ID 6 has zeros but is flagged BOTH, so
        // it is listed with a reason.
        openReview(user, file("1,A,,,3,9,9\n1,A,,,3,10,10\n2,B,,,6,12,12\n9,C,,,3,12,12\n"
                              "3,D,,,3,N/A,12\n4,E,,,3,1280,12\n6,F,,,3,0,0,BOTH,A,CogAT,,97\n"
                              "7,G,,,3,0,0\n"));
        user.press("Esc t Enter");
        Row listed;
        for (const Row& row : user.previewRows()) {
            listed.push_back(row[2] + " " + row[4] + "/" + row[5] + ": " + row.back());
        }
        // IDs 3 and 4 match nobody at this point either, but a score that can't be read is
        // reported ahead of that. The row of ID 9 has sound scores, and its reason is empty.
        EXPECT_THAT(listed, ElementsAre("1 10/10: ID repeated", "2 12/12: Not grade 2-5",
                                        "9 12/12: ", "3 N/A/12: Not a score",
                                        "4 1280/12: Out of range", "6 0/0: No task score"));
    });
    EXPECT_FALSE(fetch(unscored).isGifted());

    // Starts with a total, a grade and a date, one for each of the three cells that the next file
    // spells unreadably.
    const RecordId corrected =
        add({.psid = 5, .datot = "97", .dag = "2", .dad = earlier, .gtstatus = "GT-AB"});
    run(ptaimportfix, [&](User& user) {
        user.chooseFile(file("5,E,,,3,17,18,Y,A,CogAT,128,94,,,Third,Fall,1\n"));
        // This column joins the grid when a row has unread cells; the earlier correction file,
        // without any, ends at "QAssessment".
        EXPECT_EQ(user.gridHeadings().back(), "Not read");
        EXPECT_EQ(user.gridRows().at(0).back(), "qdimt \"128\": Out of range; qdimg \"Third\": "
                                                "Not a grade; qdimdate \"Fall\": Not a date");
        user.press("Esc t Enter");
    });
    const Student s = fetch(corrected);
    // The readable verbal 94 and the new status are written, while 97, grade 2 and the earlier
    // date stay. An unread cell thus differs from a failed row: the rest of the row still applies.
    EXPECT_EQ(std::tie(s.gtstatus, s.datot, s.dav, s.dag, s.dad),
              std::tuple("GT-AC", "97", "94", "2", earlier));
}

} // namespace
} // namespace zarn

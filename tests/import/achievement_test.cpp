/*
 * Runs score files through the importers against a small roster and checks three outcomes: the
 * results kept with each student, the list of rows that found no place (store.notfnd), and the
 * record of stored imports (store.testadd). Several imports take two steps, in which a reading or
 * ELA item leaves its rows waiting and the Math item merges them and stores both, so the order of
 * the calls in a test matters. load gives a batch to look at, import carries a file through, and
 * run plays a user's keys in the review. Results take the date in values.tstname_d, which a test
 * that changes it must set back before it relies on the usual one.
 */
#include "import_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The rows in the tests are written to fit these titles by position: "1001,,4,61" is student ID
// 1001, no State ID, grade 4 and percentile 61.
const std::string starTitles = "StudentIdentifier,StudentStateID,CurrentGrade,PercentileRank\n";
const std::string iReadyTitles = "Student ID,Student Grade,Completion Date,Percentile\n";
const std::string mapTitles =
    "TermName,StudentFirstName,StudentID,Grade,Subject,Course,TestPercentile\n";

class Achievement : public ImportTest {
protected:
    // Gives students 1001 to 1003 the State IDs 1 to 3. The tests also use 1 to 3 as their record
    // numbers, so a student added later must come after these.
    Achievement() {
        for (int number = 1; number <= 3; ++number) {
            add({.psid = 1000 + number, .stateid = number, .grade = "4"});
        }
    }

    /// "reading/math date" of each of the student's results.
    Row resultsOf(RecordId id) const {
        Row results;
        for (const AchievementResult& each : fetch(id).achievement) {
            // A slot without a name is unused. The others keep their order, and a subject without
            // a score leaves its side empty, as in "62/ 10/20/2025".
            if (!each.name.empty()) {
                results.push_back(each.reading.str() + "/" + each.math.str() + " " +
                                  each.date.text());
            }
        }
        return results;
    }
};

TEST_F(Achievement, ColumnsAreFoundByTitleElseByPosition) {
    struct Case {
        const Importer& importer;
        std::string text;
        std::string row;
    };
    // None of these is a known title, so the cells are found by their positions.
    const std::string untitled = "a,b,c\n";
    // In the titled cases the case of letters and the blanks in a title do not matter, and the
    // first of two "Grade" columns counts: 4 is read, not 9. The Language Usage row is left out,
    // which leaves one row. A file with a single ID column offers its 12 under both keys, as
    // either may be the one that the Math step uses.
    const Case cases[] = {
        {ireadyfimport,
         untitled + lineWith({{1, "Lee"},
                              {2, "Ann"},
                              {3, "12"},
                              {4, "4"},
                              {5, "2025-2026"},
                              {6, "Alder"},
                              {11, "34"},
                              {24, "9/8/25"},
                              {34, "71"}},
                             60),
         "12|34|Lee|Ann|4|Alder|2025-2026|71|"},
        {starimport,
         untitled + lineWith({{9, "Alder"},
                              {18, "34"},
                              {19, "12"},
                              {22, "Ann"},
                              {24, "Lee"},
                              {26, "4"},
                              {39, "71"}},
                             60),
         "12|34|Lee|Ann|4|Alder||71|"},
        {mapfcsvc,
         untitled + lineWith({{1, "Fall"},
                              {4, "Alder"},
                              {6, "Lee"},
                              {7, "Ann"},
                              {9, "12"},
                              {10, "34"},
                              {15, "4"},
                              {18, "Reading"},
                              {33, "71"}},
                             150),
         "12|34|Lee|Ann|4|Alder|Fall|71|"},
        {scready24,
         untitled + lineWith({{4, "Alder"},
                              {28, "34"},
                              {29, "12"},
                              {30, "Lee"},
                              {31, "Ann"},
                              {65, "06"},
                              {70, "0405"},
                              {108, " 512"}},
                             3000),
         "12|34|Lee|Ann|06|Alder||0405|512"},
        {mapfcsvcsi,
         "\xEF\xBB\xBFtest percentile,Subject,MeasurementScale,GRADE,studentstateid,Grade\n"
         "99,Language Arts,Language Usage,4,34,9\n71,Language Arts,Reading,4,34,9\n",
         "0|34|||4|||71|"},
        {ireadyfimport, iReadyTitles + "12,4,2025-09-08 10:15,71\n", "12|12|||4|||71|"},
    };
    for (const Case& each : cases) {
        const Batch batch = load(each.importer, file(each.text));
        // Has to stop the test here, as the next line takes the first row.
        ASSERT_EQ(batch.rows.size(), 1U) << each.row;
        const ImportRow& row = batch.rows[0];
        EXPECT_EQ(join({std::to_string(row.psid), std::to_string(row.stateid), row.lname, row.fname,
                        row.grade.str(), row.school, row.term, row.reading.str(), row.math.str()},
                       "|"),
                  each.row);
    }
}

// A percentile of 0 is none: its row of the season is listed.
TEST_F(Achievement, IReadyKeepsTheScoredRowsOfItsSeason) {
    // Each row of the loop has its month as its student ID, so the IDs that come back name the
    // months that were accepted. The four rows before it have no percentile or one of 0, a grade
    // K, or no date.
    std::string text =
        iReadyTitles + "90,4,09/01/2025,0\n91,4,01/01/2026,\n92,K,03/01/2026,50\n0,2,,50\n";
    for (int month = 1; month <= 12; ++month) {
        text += std::to_string(month) + ",2," + std::to_string(month) + "/15/2025,50\n";
    }
    const auto monthsOf = [&](const Importer& importer) {
        std::vector<std::int64_t> months;
        for (const ImportRow& row : load(importer, file(text)).rows) {
            // A row with a reason is in the batch only to be listed, so it does not count as
            // accepted.
            if (row.reason.empty()) {
                months.push_back(row.psid);
            }
        }
        return months;
    };
    EXPECT_EQ(load(ireadyfimport, file(text)).rows.at(0).reason, "Out of range");
    // February belongs to two seasons, winter and spring. The row without a date, with ID 0, is
    // taken by the winter item alone.
    EXPECT_THAT(monthsOf(ireadyfimport), ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(monthsOf(ireadywimport), ElementsAre(0, 1, 2, 11, 12));
    EXPECT_THAT(monthsOf(ireadysimport), ElementsAre(2, 3, 4, 5, 6));

    // A cell without a date can be accepted, but a file without the column is refused, since no
    // row could then be placed in a season.
    const Path undated = file("Student ID,Student Grade,Percentile\n12,4,71\n");
    EXPECT_THAT(failureOf([&] { load(ireadywimport, undated); }),
                HasSubstr("has no column \"Completion Date\"."));
}

// Each subject's file has a measure of its own beside the percentile.
TEST_F(Achievement, AnIReadyFileOfTheOtherSubjectIsRefused) {
    const std::string ela = "Student ID,Student Grade,Lexile Measure,Completion Date,Percentile\n"
                            "1001,4,850L,,61\n";
    // Titles with underscores and capitals are found all the same, and the message gives the
    // column its usual spelling. The dates are empty, which the winter items accept.
    const std::string math =
        "Student_ID,Student_Grade,QUANTILE_MEASURE,Completion_Date,Percentile\n1001,4,,,71\n";
    const std::string readByTheElaItem =
        "has a column \"Lexile Measure\": it is an i-Ready ELA file, which an ELA item reads "
        "before the Math file. Nothing was changed.";
    import(ireadywimport, file(ela));
    // The same bytes as plain text and as Unicode text, because the subject must be recognised
    // after decoding.
    for (const std::string& bytes : {ela, unicodeText(ela)}) {
        EXPECT_THAT(failureOf([&] { import(ireadywimportma, file(bytes)); }),
                    HasSubstr(readByTheElaItem));
    }
    EXPECT_THAT(failureOf([&] { import(ireadywimport, file(math)); }),
                HasSubstr("has a column \"Quantile Measure\": it is an i-Ready Math file, which a "
                          "Math item reads after the ELA file."));
    EXPECT_THAT(resultsOf(1), ElementsAre());
    // The ELA step alone makes no entry here, and neither does a refused file. The reading rows
    // must still be waiting, as the Math import below proves by merging 61.
    EXPECT_TRUE(store.testadd.all().empty());

    import(ireadywimportma, file(math));
    EXPECT_THAT(resultsOf(1), ElementsAre("61/71 10/20/2025"));
}

TEST_F(Achievement, ReadingRowsOutlastARestartAndMergeIntoTheFirstMathRow) {
    import(starimport,
           file(starTitles + "1001,,1,10\n1001,,4,61\n1001,,4,11\n1002,,4,62\n,,4,12\n0,,4,13\n"));

    // A second Store on the same folder can know the reading rows only from disk. The new date
    // shows which step dates a result: one merged with math takes 11/03/2025, while the reading
    // score 62, which finds no math row, keeps the 10/20/2025 of its own step.
    Store restarted(folder.path());
    ProgramValues fresh({2025, 11, 3});
    Batch math =
        loadBatch(starimportma, file(starTitles + "1001,,4,71\n1003,,4,73\n1001,,4,74\n0,9,4,75\n"),
                  restarted, fresh);
    // The batch holds more than it shows: three of its rows are hidden, and commitBatch is still
    // given the whole of it.
    EXPECT_EQ(std::ranges::count(math.rows, true, &ImportRow::hidden), 3);
    commitBatch(math);

    // 61 joins the first math row and the second math row stands alone. The grade 1 score of 10
    // and the further score of 11 appear nowhere.
    EXPECT_THAT(resultsOf(1), UnorderedElementsAre("61/71 11/03/2025", "/74 11/03/2025"));
    EXPECT_THAT(resultsOf(2), ElementsAre("62/ 10/20/2025"));
    EXPECT_THAT(resultsOf(3), ElementsAre("/73 11/03/2025"));
    // Each row of either step without an ID is listed with its score.
    EXPECT_THAT(
        store.notfnd.all(),
        ElementsAre(NotFound{.alphaid = "0", .nfreason = "No ID Match", .g = "4", .m = "75"},
                    NotFound{.nfreason = "No ID Match", .g = "4", .er = "12"},
                    NotFound{.alphaid = "0", .nfreason = "No ID Match", .g = "4", .er = "13"}));
}

// The reading step lists nothing, so the rows that it lists for their cells wait for the Math
// step's list, once, with the cells as the file has them.
TEST_F(Achievement, TheMathStepListsTheReadingRowsListedForTheirCells) {
    import(starimport, file(starTitles + "1001,,4,61\n1002,,,62\n1003,,4K,63\n1004,,1,64\n"
                                         "1005,,4,150\nN/A,,4,65\n1006,,Grade 4,\"1,732\"\n"));
    // Has no rows for 1003 to 1006, so what is listed for them can only come from the reading
    // step.
    const Path math = file(starTitles + "1001,,4,71\n1002,,4,72\n");
    import(starimportma, math);
    EXPECT_THAT(resultsOf(1), ElementsAre("61/71 10/20/2025"));
    Row listed;
    for (const NotFound& row : store.notfnd.all()) {
        // A cell that holds no ID leaves psid at 0, and the text of the cell is kept in alphaid.
        const std::string id = row.psid != 0 ? std::to_string(row.psid) : row.alphaid.str();
        listed.push_back(id + " " + row.g.str() + " " + row.er.str() + ": " + row.nfreason.str());
    }
    // The reading row of 1002 had no grade and went to the list, so the score of 62 must not join
    // the math row by its ID alone.
    EXPECT_THAT(resultsOf(2), ElementsAre("/72 10/20/2025"));
    // The grade 1 row of 1004 is left out without being listed. "1,732" is shown as the file has
    // it and not as some number read from it.
    EXPECT_THAT(listed,
                ElementsAre("N/A 4 65: Not an ID", "1002  62: No grade", "1003 4K 63: Not a grade",
                            "1005 4 150: Out of range", "1006 4 1,732: Not a score"));
    // The stored import has used up the waiting rows, the listed ones included, so a second run
    // cannot list them again.
    EXPECT_THAT(failureOf([&] { import(starimportma, math); }), HasSubstr("No reading rows"));
}

// A grade reads in the forms that people write it, alike in each step and each import.
TEST_F(Achievement, AGradeWrittenAsAWordIsReadAsItsNumberInEveryStep) {
    import(starimport, file(starTitles + "1001,,5th,61\n1002,,Gr 4,62\n1003,,Grade 4,63\n"));
    import(starimportma, file(starTitles + "1001,,5th,71\n1002,,Gr 4,72\n1003,,04,73\n"));
    EXPECT_THAT(resultsOf(1), ElementsAre("61/71 10/20/2025"));
    EXPECT_THAT(resultsOf(2), ElementsAre("62/72 10/20/2025"));
    // "Grade 4" in one file and "04" in the other must count as the same grade, or the two rows
    // would not merge.
    EXPECT_THAT(resultsOf(3), ElementsAre("63/73 10/20/2025"));
    EXPECT_EQ(fetch(1).achievement[0].grade, "5");

    import(cogattab, file("1\tAnn\tLee\t5th\tAlder\t\t50\n"));
    EXPECT_EQ(fetch(1).aptitude[0].grade, "5");
    values.tstname_d = {2025, 6, 4};
    import(gpah, file("1002\tBo\tKim\tGr 6\tBirch\t3.5\n"));
    const Student averaged = fetch(2);
    // pd_gr holds the average and pd_g the grade, here "Gr 6" read as 6.
    EXPECT_EQ(std::tie(averaged.pd_gr, averaged.pd_g), std::tuple("3.5", "6"));
}

// A file found by its titles reads each ID cell on its own. One that holds no ID, such as a long
// number as a spreadsheet writes it, finds no student; one beside the key leaves the row to its
// key, and the review says why.
TEST_F(Achievement, EachIdCellOfATitledFileIsReadOnItsOwn) {
    import(mapfcsvcsi, file("TermName,StudentID,Student_StateID,Grade,MeasurementScale,"
                            "TestPercentile\nFall,1001,1.00064E+05,4,Reading,60\n"
                            "Fall,1003,3,4,Reading,63\n"));
    // This item goes by the State ID. The sound student ID 1001 in the same row must not be used
    // in its place, or a key that could not be read would go unnoticed.
    EXPECT_THAT(resultsOf(1), ElementsAre());
    EXPECT_THAT(resultsOf(3), ElementsAre("63/ 10/20/2025"));
    // The name is ", " because the file has no name columns and the two empty parts are still
    // joined.
    EXPECT_THAT(store.notfnd.all(), ElementsAre(NotFound{.alphaid = "1.00064E+05",
                                                         .name2 = ", ",
                                                         .nfreason = "Not an ID",
                                                         .g = "4",
                                                         .er = "60"}));

    // Both ID columns are present, so the same reading rows can be tried by either key: "1002-7"
    // beside State ID 2 has one sound ID, "1001-7" beside an empty cell has none.
    const std::string titles =
        "Student ID,Student State ID,Student Grade,Completion Date,Percentile\n";
    import(ireadyfimport, file(titles + "1002-7,2,4,09/08/2025,62\n1001-7,,4,09/08/2025,61\n"));
    run(ireadyfimportmasi, [&](User& user) {
        openReview(user, file(titles + "1002-7,2,4,09/08/2025,72\n1001-7,,4,09/08/2025,71\n"));
        // The review gains a last column that says which cell was not read. The row with State ID
        // 2 is complete without its student ID, so it is shown with both scores and will be
        // stored.
        EXPECT_EQ(user.gridHeadings().back(), "Not read");
        EXPECT_THAT(user.gridRows(), ElementsAre(ElementsAre("2", "", "", "4", "62", "72", "",
                                                             "Student ID \"1002-7\": Not an ID")));
        user.press("Esc t Enter");
    });
    EXPECT_THAT(resultsOf(2), ElementsAre("62/72 10/20/2025"));
    // "1001-7" must not be cut to 1001.
    EXPECT_THAT(resultsOf(1), ElementsAre());

    import(ireadyfimport, file(titles + "1001-7,,4,09/08/2025,61\n1003,,4,09/08/2025,63\n"));
    // Sound reading rows are waiting here, but the math file has no ID of its own in the key
    // column and is refused, with the line and the cell as evidence.
    EXPECT_THAT(
        failureOf([&] { import(ireadyfimportma, file(titles + "1001-7,,4,09/08/2025,71\n")); }),
        HasSubstr("has no row with a PowerSchool ID in column 1: line 2 holds "
                  "\"1001-7\" there."));
    EXPECT_THAT(resultsOf(1), ElementsAre());
}

// The ELA rows wait for a Math step of either key, and each is read by that step's key: a State ID
// cell that holds no ID leaves the row to its student ID on the PowerSchool ID road, and a State
// ID of 0 is none, as an empty one is. A row whose cell of the key holds no ID is listed with it,
// and so is one that found nobody by the student ID that stood in for a State ID of 0.
TEST_F(Achievement, AnIReadyElaRowIsReadByTheKeyOfTheMathStep) {
    // A fourth student, whose State ID cell in the ELA file will be 0.
    add({.psid = 1004, .stateid = 4, .grade = "4"});
    const std::string titles =
        "Student ID,Student State ID,Student Grade,Completion Date,Percentile\n";
    // The text for ids holds two cells, the student ID and the State ID, as in "1002-7,2".
    const auto row = [](const std::string& ids, const std::string& score,
                        const std::string& date = "09/08/2025") {
        return ids + ",4," + date + "," + score + "\n";
    };
    // The last two rows hold no ID at all, but one is dated January and the other has grade K. A
    // fall import of grade 2 and above leaves both out, and neither may turn up in the list.
    const std::string ela = titles + row("1001,N/A", "50") + row("1002-7,2", "51") +
                            row("1003,Pending", "52") + row("1004,0", "53") + row("1005,", "56") +
                            row("N/A,N/A", "54", "01/05/2026") + "N/A,N/A,K,09/08/2025,55\n";
    struct Case {
        const Importer& math;
        std::string rows;
        Row results; ///< of students 1 to 4
        Row listed;  ///< ID cell, reading, reason
    };
    // The same ELA rows end differently by key. "1002-7,2" with 51 is listed by student ID, where
    // 1002 gets only "/61", and merges to "51/61" by State ID. "1001,N/A" with 50 is the reverse:
    // "50/60" by student ID and listed by State ID.
    const Case cases[] = {
        {ireadyfimportma,
         row("1001,", "60") + row("1002,", "61") + row("1003,", "62") + row("1004,0", "63"),
         {"50/60", "/61", "52/62", "53/63"},
         {"1002-7 51 Not an ID", "1005 56 No ID Match"}},
        {ireadyfimportmasi,
         row("1001,1", "60") + row("1002,2", "61") + row("1003,3", "62") + row("1004,4", "63"),
         {"/60", "51/61", "/62", "/63"},
         {"N/A 50 Not an ID", "Pending 52 Not an ID", "0 53 No ID Match", " 56 No ID Match"}},
    };
    for (const Case& each : cases) {
        for (int id = 1; id <= 4; ++id) {
            // Both cases use the same four students, so results of the first would otherwise be
            // found again in the second.
            store.gtdata.change(id, [](Student& student) { student.achievement = {}; });
        }
        import(ireadyfimport, file(ela));
        import(each.math, file(titles + each.rows));
        Row results;
        for (int id = 1; id <= 4; ++id) {
            const Row stored = resultsOf(id);
            // Keeps the scores and drops the date after the blank; a student without a result
            // gives an empty text.
            results.push_back(stored.empty() ? "" : stored[0].substr(0, stored[0].find(' ')));
        }
        EXPECT_EQ(results, each.results) << each.math.title;
        Row listed;
        for (const NotFound& entry : store.notfnd.all()) {
            // The entry is read by the key of the Math step, since that is the ID the row was
            // looked up by. With no number there, the text of the cell is shown.
            const std::int64_t id = each.math.key == Key::StateId ? entry.stateid : entry.psid;
            listed.push_back((id != 0 ? std::to_string(id) : entry.alphaid.str()) + " " +
                             entry.er.str() + " " + entry.nfreason.str());
        }
        EXPECT_EQ(listed, each.listed) << each.math.title;
    }

    // At the ELA step the key is not yet known, so a State ID column with no ID in it is accepted
    // as long as the student ID can serve.
    EXPECT_EQ(failureOf([&] { load(ireadyfimport, file(titles + row("1001,Pending", "50"))); }),
              "");
    // Here the only ID column holds no ID in any row, so neither key could find a student and the
    // file is refused at once.
    EXPECT_THAT(failureOf([&] {
                    load(ireadyfimport, file("Student ID,Student Grade,Completion Date,Percentile\n"
                                             "1.00064E+05,4,09/08/2025,50\n"));
                }),
                HasSubstr("has no row with a State ID in column 1: line 2 holds \"1.00064E+05\" "
                          "there."));
}

// A percentile is read as in every other file, a scale score on the state test's scale, and a
// completion date in the forms in which a spreadsheet saves it.
TEST_F(Achievement, TitledFilesReadScoresOnTheirScaleAndDatesAsSpreadsheetsSaveThem) {
    import(mapfcsvc, file("StudentID,Grade,MeasurementScale,TestPercentile\n1001,4,Reading,99*\n"
                          "1001,4,Mathematics,>99\n1002,4,Reading,-5\n1003,4,Reading,63\n"));
    // Neither "99*" nor ">99" is turned into 99. Each subject's row is judged by itself, so both
    // are listed.
    EXPECT_THAT(resultsOf(1), ElementsAre());
    EXPECT_THAT(resultsOf(2), ElementsAre());
    Row listed;
    for (const NotFound& row : store.notfnd.all()) {
        listed.push_back(row.er.str() + "/" + row.m.str() + ": " + row.nfreason.str());
    }
    EXPECT_THAT(listed, ElementsAre("99*/: Not a score", "/>99: Not a score", "-5/: Not a score"));

    // The state test needs a date in its own spring; the line that restores it comes before the
    // next import below.
    values.tstname_d = {2025, 5, 1};
    import(scready25, file("StateID,Grade,ELAVSS,MathVSS\n1,04,9999,0700\n2,04,0520,0480\n"));
    EXPECT_THAT(resultsOf(1), ElementsAre());
    // 9999 must not pass as a very high score: besides the missing result, the student's status
    // may not be raised by it.
    EXPECT_NE(fetch(1).gtstatus, "Met-B");
    // The leading zeros of "0520" and "0480" are dropped in the stored result.
    EXPECT_THAT(resultsOf(2), ElementsAre("520/480 05/01/2025"));
    EXPECT_EQ(store.notfnd.all().at(0).er, "9999");

    values.tstname_d = tested;
    const std::string titles = "Student ID,Student Grade,Completion Date,Percentile\n";
    import(ireadyfimport, file(titles + "1001,4,05-Sep-25,61\n"));
    import(ireadyfimportma, file(titles + "1001,4,\"September 5, 2025\",71\n1002,4,Fall,72\n"));
    EXPECT_THAT(resultsOf(1), ElementsAre("61/71 10/20/2025"));
    // The one result is the state test's from above; the row with "Fall" as its date has added
    // none.
    EXPECT_EQ(resultsOf(2).size(), 1U);
    EXPECT_EQ(store.notfnd.all().at(0).nfreason, "Not a date");
}

TEST_F(Achievement, OnlyAStoredImportUsesUpTheReadingRows) {
    import(ireadywimport, file(iReadyTitles + "1001,4,,60\n1001,4,,61\n"));
    // The reading rows are tried by an import that is not stored, then by one that fails, and only
    // then by one that succeeds. Each has to find them still there.
    const Path math = file(iReadyTitles + "1001,4,,71\n");
    import(ireadywimportma, math, false);
    // Makes the store refuse an entry without a date, and the empty date on the next line brings
    // that about in the middle of the import.
    makeFail("INSERT ON testadd", "new.admindate IS NULL");
    values.tstname_d = {};
    EXPECT_NE(failureOf([&] { import(ireadywimportma, math); }), "");

    values.tstname_d = tested;
    import(ireadywimportma, math);
    // Of the two waiting scores for the same student it is 61, not 60, that merges.
    EXPECT_THAT(resultsOf(1), ElementsAre("61/71 10/20/2025"));
    EXPECT_THAT(failureOf([&] { import(ireadywimportma, math); }), HasSubstr("No reading rows"));
    // One entry for one stored import; the attempts before it must have left none.
    EXPECT_EQ(store.testadd.all().size(), 1U);
}

TEST_F(Achievement, ADeclinedLoadLeavesNoRowsButACancelledOneLeavesTheEarlier) {
    const Path scores = file(starTitles + "1001,1,4,61\n");
    import(starimportsi, scores);
    // Left before any file was loaded, so the rows of the earlier import are untouched and the
    // load on the next line still finds 61.
    run(starimportsi, [&](User& user) { user.type(tested.text()), user.press("Alt+O Esc"); });
    EXPECT_EQ(load(starimportmasi, scores).rows.at(0).reading, "61");

    // Here the new file had been loaded when the user declined it. The earlier rows are gone by
    // then and the new ones must go too, so the Math item finds nothing waiting.
    run(starimportsi, [&](User& user) { openReview(user, scores), user.press("Esc Enter"); });
    run(starimportmasi, [&](User& user) {
        openReview(user, scores);
        EXPECT_THAT(user.line(), HasSubstr("No reading rows are waiting"));
    });
    EXPECT_THAT(resultsOf(1), ElementsAre());
}

TEST_F(Achievement, MapJoinsTheSubjectsAndListsAKeylessReadingScoreAsOne) {
    // Set to something other than its resting value, so that the last line of the test can show
    // that the import puts it back to "N/A".
    values.serve = "No";
    import(mapfcsvc,
           file(mapTitles + "Fall,,1001,4,Language Arts,Reading,60\n"
                            "Fall,,1001,4,Mathematics,Math K-12,71\n"
                            "Fall,,1002,4,Language Arts,Reading,62\n"
                            "Fall,,1002,4,Language Arts,Language Usage,10\n"
                            "Fall,,1003,4,,math,11\nTermName,,1003,4,Mathematics,Math,12\n"
                            "Fall,Ann,-5,4,Language Arts,Reading,63\n"
                            "Fall,Bo,,4,Mathematics,Math K-12,73\n"));
    // One file holds both subjects, so they merge in a single import with no rows left waiting.
    EXPECT_THAT(resultsOf(1), ElementsAre("60/71 10/20/2025"));
    EXPECT_THAT(resultsOf(2), ElementsAre("62/ 10/20/2025"));
    // One row for 1003 has no subject and the other is a heading line repeated among the rows.
    // Neither gives a score, and neither is listed.
    EXPECT_THAT(resultsOf(3), ElementsAre());
    // An ID of -5 is a cell that could not be read, so its text is kept; an empty ID is merely one
    // that matches nobody. The score goes under the subject it belongs to, er or m.
    EXPECT_THAT(
        store.notfnd.all(),
        ElementsAre(
            NotFound{
                .alphaid = "-5", .name2 = ", Ann", .nfreason = "Not an ID", .g = "4", .er = "63"},
            NotFound{.name2 = ", Bo", .nfreason = "No ID Match", .g = "4", .m = "73"}));
    EXPECT_EQ(values.serve, "N/A");
}

TEST_F(Achievement, MapTellsTheSubjectByTheMeasureOrElseBySubjectAndCourse) {
    // Each file opens with a reading row for 1001, because a file without one is refused before
    // the subject of the second row could be seen.
    const std::string newer = "StudentID,Grade,Subject,Course,TestPercentile\n"
                              "1001,4,Language Arts,Reading,60\n";
    const std::string older = "StudentID,Grade,MeasurementScale,TestPercentile\n"
                              "1001,4,Reading,60\n";
    const std::string both = "StudentID,Grade,MeasurementScale,Subject,Course,TestPercentile\n"
                             "1001,4,Reading,,,60\n";
    // The course alone does not decide: "Algebra 1" is math because of its subject. Where the file
    // has the measure column, that column decides even when its cell is empty, so the last case
    // gives nothing although its subject says Mathematics.
    const std::pair<std::string, std::string> cases[] = {
        {newer + "1002,4,Mathematics,Algebra 1,71\n", "/71"},
        {newer + "1002,4,Math,Integrated Math I,71\n", "/71"},
        {newer + "1002,4,Language Arts,Reading,71\n", "71/"},
        {newer + "1002,4,Language Arts,Language Usage,71\n", ""},
        {newer + "1002,4,Science,Science K-12,71\n", ""},
        {older + "1002,4,Mathematics: Math K-12,71\n", "/71"},
        {both + "1002,4,,Mathematics,Algebra 1,71\n", ""},
    };
    for (const auto& [text, scores] : cases) {
        Row found;
        for (const ImportRow& row : load(mapfcsvc, file(text)).rows) {
            // Leaves out the reading row that is only there to make the file acceptable.
            if (row.psid == 1002) {
                found.push_back(row.reading.str() + "/" + row.math.str());
            }
        }
        EXPECT_EQ(join(found, " "), scores) << text;
    }
    // The message names both columns, as either would do.
    EXPECT_THAT(failureOf([&] { load(mapfcsvc, file("StudentID,Grade,TestPercentile\n")); }),
                HasSubstr("has no column \"MeasurementScale\" or \"Course\"."));
}

// Two terms in one file would give each student last year's results beside this year's, at the
// one date typed.
TEST_F(Achievement, AFileThatNamesMoreThanOneTermIsRefused) {
    // Capitals and blanks at the end do not make another term: "fall 2025-2026 " is counted with
    // "Fall 2025-2026", which gives 3 rows against 1.
    const Path twoTerms = file(mapTitles + "Fall 2025-2026,,1001,4,Language Arts,Reading,60\n"
                                           "fall 2025-2026 ,,1001,4,Mathematics,Math K-12,71\n"
                                           "Fall 2024-2025,,1001,3,Mathematics,Math K-12,72\n"
                                           "Fall 2025-2026,,1002,4,Language Arts,Reading,62\n");
    EXPECT_THAT(failureOf([&] { load(mapfcsvc, twoTerms); }),
                HasSubstr("holds the scores of more than one term: \"Fall 2025-2026\" in 3 rows, "
                          "\"Fall 2024-2025\" in 1 row. Import one term at a time"));
    const std::string ireadyTitles = "Last Name,First Name,Student ID,Student Grade,Academic "
                                     "Year,Completion Date,Percentile\n";
    // This kind of file has no term, so its academic year is compared instead.
    const Path twoYears = file(ireadyTitles + "Lee,Ann,1001,4,2025-2026,09/15/2025,60\n"
                                              "Kim,Bo,1002,4,2024-2025,09/16/2024,61\n");
    EXPECT_THAT(failureOf([&] { load(ireadyfimport, twoYears); }),
                HasSubstr("\"2025-2026\" in 1 row, \"2024-2025\" in 1 row."));
    // Last year's reading rows, waiting, beside this year's math.
    import(ireadyfimport, file(ireadyTitles + "Lee,Ann,1001,4,2024-2025,09/15/2024,60\n"));
    // Each file is sound by itself. The waiting rows have to be counted with the new ones, or last
    // year's 60 would be merged with this year's 70.
    EXPECT_THAT(failureOf([&] {
                    load(ireadyfimportma,
                         file(ireadyTitles + "Lee,Ann,1001,4,2025-2026,09/15/2025,70\n"));
                }),
                HasSubstr("more than one term, with the reading rows that wait: \"2025-2026\" in "
                          "1 row, \"2024-2025\" in 1 row."));
    EXPECT_THAT(resultsOf(1), ElementsAre());
}

TEST_F(Achievement, MapSaysWhyItImportsNothing) {
    // Its reading row has neither ID, so what is left is math that has no reading row to go with
    // it. The reason given depends on the key: by State ID no row can be found at all.
    const Path mathOnly = file(mapTitles + "Fall,,1001,4,Mathematics,Math K-12,71\n"
                                           "Fall,,,4,Language Arts,Reading,60\n");
    EXPECT_THAT(failureOf([&] { load(mapfcsvc, mathOnly); }),
                HasSubstr("no reading row of grade 2 or above with a PowerSchool ID"));
    EXPECT_THAT(failureOf([&] { load(mapfcsvcsi, mathOnly); }),
                HasSubstr("has no row with a State ID."));
}

// Its spring decides the cuts on which its scores are judged.
TEST_F(Achievement, AnScReadyFileThatNamesAnotherSpringIsRefused) {
    // The first row leaves the administration empty, so a check that looked at that row alone
    // would miss the value in the second.
    const auto withAdministration = [](const std::string& administration) {
        return "District,TestAdmin,StateID,Grade,ELAVSS,MathVSS\nX,,1,4,700,690\nX," +
               administration + ",2,4,700,690\n";
    };
    // The spring is recognised with two or four digits of the year, in any case and with a hyphen,
    // a blank, an underscore or nothing between. A text that is not of that form, such as "FA24"
    // or one with a further word, does not cause a refusal.
    const std::tuple<const Importer&, std::string, std::string> cases[] = {
        {scready25, "SP24",
         "holds the scores of spring 2024 (TestAdmin \"SP24\"); this item reads "
         "those of spring 2025. Nothing was changed."},
        {scready24, "sp25",
         "spring 2025 (TestAdmin \"sp25\"); this item reads those of spring 2024."},
        {scready25, "Spring 2023", "spring 2023"},
        {scready25, "SP2026", "spring 2026"},
        {scready25, "SP25", ""},
        {scready25, "Spring_2025", ""},
        {scready25, "", ""},
        {scready25, "SP-24", "spring 2024"},
        {scready25, "SPR24", "spring 2024"},
        {scready25, "FA24", ""},
        {scready25, "SP 2025 Retest", ""},
    };
    for (const auto& [importer, administration, why] : cases) {
        const std::string failure =
            failureOf([&] { load(importer, file(withAdministration(administration))); });
        // Needed beside the next check, because every text contains the empty one: without it, an
        // unexpected refusal would pass.
        EXPECT_EQ(failure.empty(), why.empty()) << administration;
        EXPECT_THAT(failure, HasSubstr(why)) << administration;
    }

    // The same refusal in the review: the user sees the message on the line, and nothing is
    // stored.
    run(scready25, [&](User& user) {
        openReview(user, file(withAdministration("SP24")));
        EXPECT_EQ(user.line(), "results.txt holds the scores of spring 2024 (TestAdmin \"SP24\"); "
                               "this item reads those of spring 2025. Nothing was changed.");
    });
    EXPECT_TRUE(store.testadd.all().empty());
    EXPECT_THAT(resultsOf(1), ElementsAre());
}

// A row whose every score is empty or refused adds no result, which would only push the student's
// others down a slot: SC READY keeps such a row, and MAP a reading row without its percentile.
TEST_F(Achievement, ARowWithoutAScoreAddsNoResult) {
    // Student 1 gets a row without any score in each of the three files, while another student in
    // the same file has a sound one, so the files themselves are accepted.
    values.tstname_d = {2025, 5, 1};
    import(scready25, file("StateID,Grade,ELAVSS,MathVSS\n1,04,,\n2,04,0520,0480\n"));
    values.tstname_d = tested;
    import(mapfcsvcsi, file("TermName,Student_StateID,Grade,MeasurementScale,TestPercentile\n"
                            "Fall,1,4,Reading,\nFall,1,4,Mathematics,99%\nFall,3,4,Reading,63\n"));
    import(ktea3, file("1\tAnn\tLee\t4\tAlder\t\t\t\n3\tCy\tNg\t4\tAlder\t\t61\t71\n"));
    EXPECT_THAT(resultsOf(1), ElementsAre());
    EXPECT_THAT(resultsOf(2), ElementsAre("520/480 05/01/2025"));
    // The two results come from different imports, and their order in the slots is not what is
    // tested here.
    EXPECT_THAT(resultsOf(3), UnorderedElementsAre("63/ 10/20/2025", "61/71 10/20/2025"));
    // The list is that of the last import, whose first row is without scores: it is passed over
    // without being reported.
    EXPECT_THAT(store.notfnd.all(), ElementsAre());
}

// The list shows a cell that could not be read as the file wrote it, however wide, and its page
// shows it whole: 732.0 is the score 732, and neither 732.5 nor 1,732 is cut into another.
TEST_F(Achievement, TheListShowsACellThatCouldNotBeReadWholeOnItsPage) {
    // IDs 9 and 8 belong to no student, but the reason listed is the cell that could not be read.
    // The score beside it, such as 681, is shown with it so that the row can be entered by hand.
    run(scready25, [&](User& user) {
        openReview(user, file("StateID,PermID,LName,Grade,ELAVSS,MathVSS\n1,1001,Lee,04,0520,0480\n"
                              "9,1009,Keane,04,732.0,\"1,732\"\n8,1008,Ruiz,04,732.5,681\n"));
        user.press("Esc t Enter");
        EXPECT_THAT(
            user.previewRows(),
            ElementsAre(ElementsAre("", "Keane", "9", "1009", "04", "732", "1,732", "Not a score"),
                        ElementsAre("", "Ruiz", "8", "1008", "04", "732.5", "681", "Not a score")));
        EXPECT_THAT(user.previewFlaws(), ElementsAre());
    });
}

// As the file has it: a State ID that it lacks shows empty, and reaches no student without one.
TEST_F(Achievement, ScReadyRowsWithoutAStateIdShowItEmptyAndReachNobody) {
    // A student with no State ID is the trap here: a lookup of an empty ID as 0 could match this
    // one.
    const RecordId withoutStateId = add({.psid = 1004, .grade = "4"});
    run(scready25, [&](User& user) {
        openReview(user, file("StateID,PermID,LName,Grade,ELAVSS,MathVSS\n,1001,Keane,04,0800,"
                              "0800\n2,,Ruiz,01,0405,\n"));
        // The grid shows the scores as the file has them, leading zeros included, and the missing
        // State ID as an empty cell, not as 0.
        EXPECT_THAT(user.gridRows(), ElementsAre(ElementsAre("", "Keane", "", "04", "0800", "0800"),
                                                 ElementsAre("2", "Ruiz", "", "01", "0405", "")));
        user.press("Esc t Enter");
        // The file's own student ID 1001 is listed to help find the student, but it is not used to
        // look one up, although a student 1001 exists.
        EXPECT_THAT(user.previewRows(), ElementsAre(ElementsAre("", "Keane", "", "1001", "04",
                                                                "0800", "0800", "No ID Match")));
    });
    EXPECT_THAT(resultsOf(1), ElementsAre());
    EXPECT_THAT(resultsOf(withoutStateId), ElementsAre());
    // Grade "01" is no obstacle in this file, unlike in the percentile imports, and a reading
    // score without math is stored as "405/".
    EXPECT_THAT(resultsOf(2), ElementsAre("405/ 10/20/2025"));
}

} // namespace
} // namespace zarn

#include "import/not_found.h"
#include "import_fixture.h"
#include "status/evaluation.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Pipeline : public ImportTest {
protected:
    Pipeline() { store.notfnd.append({.name1 = "Earlier"}); }

    void expectNothingChanged() {
        EXPECT_THAT(everyone(), ElementsAre(before));
        EXPECT_THAT(store.notfnd.all(), ElementsAre(NotFound{.name1 = "Earlier"}));
        EXPECT_TRUE(store.testadd.all().empty());
    }

    Student before = fetch(add({.psid = 1001, .stateid = 71, .lname = "Lee", .grade = "4"}));
    std::string highScores = "71\tAnn\tLee\t4\tAlder\t\t97\t97\t97\t97\n";
};

TEST_F(Pipeline, TheDateScreenRefusesADateThatWouldWipeTheResults) {
    run(cogattab, [&](User& user) {
        for (const char* typed : {"07012026", "12311999", ""}) {
            user.press("Backspace");
            user.type(typed);
            user.press("Alt+O");
            EXPECT_THAT(user.line(), HasSubstr("01/01/2000 to 06/30/2026")) << typed;
        }
        // Every result is stored with the testing date, and none can lie ahead.
        user.type("03162026");
        user.press("Alt+O");
        EXPECT_THAT(user.line(),
                    StartsWith("The testing date 03/16/2026 is after today, 03/15/2026."));
        user.press("Backspace");
        user.type("03152026");
        user.press("Enter Enter Enter Enter");
        EXPECT_EQ(user.title(), "Open");
    });
    for (const Importer* importer : {&gpah, &ptaimport}) {
        run(*importer, [&](User& user) {
            user.type("12312009");
            user.click("OK");
            EXPECT_THAT(user.line(), HasSubstr("01/01/2010 to 06/30/2026"));
            user.press("Backspace Alt+O");
            EXPECT_EQ(user.title() == "Open", importer == &ptaimport);
        });
    }
    run(scready24, [&](User& user) {
        user.type("05012025");
        user.click("OK");
        EXPECT_THAT(user.line(), HasSubstr("scores of spring 2024"));
        user.type("04152024");
        user.click("OK");
        EXPECT_EQ(user.title(), "Open");
    });
}

TEST_F(Pipeline, AnEmptiedDateIsRefusedUntilTypedOrPutBackByEsc) {
    for (const Importer* importer : {&cogattab, &ktea3, &gpah}) {
        const std::string testDate(importer->dates.testPrompt);
        const std::string services =
            "for Qualifying Students (i.e. " + std::string(importer->dates.servicesExample) + "):";
        run(*importer, [&](User& user) {
            const std::string preset = user.valueOf(testDate);
            user.fill(testDate, "");
            user.click("OK");
            EXPECT_THAT(user.line(), HasSubstr("are kept"));
            user.press("Esc");
            EXPECT_EQ(user.valueOf(testDate), preset);
            EXPECT_THAT(user.line(), StartsWith(preset + " is back in the field: Only results"));

            user.fill(services, "09082026");
            user.press("Tab");
            user.fill(services, "");
            user.click("OK");
            EXPECT_THAT(user.line(), HasSubstr("identified students are given this date"));
            EXPECT_EQ(user.focused(), services);
            user.type("09082");
            EXPECT_THAT(user.line(), HasSubstr("so it can't be empty"));
            user.type("026");
            EXPECT_EQ(user.line(), "");
            user.press("Ctrl+A Backspace Tab");
            EXPECT_THAT(user.line(), HasSubstr("so it can't be empty"));
            user.press("Esc");
            EXPECT_EQ(user.valueOf(services), "09/08/2026");
            EXPECT_THAT(user.line(), StartsWith("09/08/2026 is back in the field: Newly"));
            user.press("Esc");
            EXPECT_TRUE(user.isDone());
        });
        EXPECT_EQ(values.gtdate_d, Date(2026, 9, 8)) << importer->title;
        expectNothingChanged();
    }
}

TEST_F(Pipeline, EveryWayOutBeforeTLeavesTheDataAndKeepsWhatWasTyped) {
    const std::function<void(User&)> waysOut[] = {
        [](User& user) { user.type("10202025"), user.press("Esc"); },
        [](User& user) { user.type("10202025"), user.press("Alt+O Esc"); },
        [&](User& user) { openReview(user, file(highScores)), user.press("Ctrl+W Enter"); },
    };
    for (const auto& wayOut : waysOut) {
        run(cogattab, [&](User& user) {
            wayOut(user);
            EXPECT_TRUE(user.isDone());
            EXPECT_EQ(user.line(), "");
        });
        EXPECT_EQ(values.tstname_d, tested);
        expectNothingChanged();
    }
}

TEST_F(Pipeline, TheServeAnswerMeansWhatWasTypedOrIsRefused) {
    constexpr std::string_view serve = "If G&T, will you serve this year? (Yes/No)";
    struct Answer {
        std::string typed;
        std::string stored;
        std::string served; ///< the serving code of the student whom the import identifies
    };
    const Answer answers[] = {{"yes", "Yes", "Yes"},       {"Y", "Yes", "Yes"},
                              {"YES", "Yes", "Yes"},       {" y", "Yes", "Yes"},
                              {"no", "No", "No-NextYear"}, {"N", "No", "No-NextYear"},
                              {"n/a", "N/A", "Yes"}};
    std::int64_t id = 200;
    for (const auto& [typed, stored, served] : answers) {
        const RecordId newcomer = add({.stateid = ++id, .grade = "4"});
        run(cogattab, [&](User& user) {
            user.type(tested.text());
            // What the evaluation would not read as it was meant is refused, and Esc puts back.
            for (const char* refused : {"", "yep", "ye", "x"}) {
                user.fill(serve, refused);
                user.click("OK");
                EXPECT_THAT(user.line(), HasSubstr("Answer Yes, No or N/A")) << refused;
                EXPECT_EQ(user.focused(), serve);
            }
            user.press("Esc");
            EXPECT_EQ(user.valueOf(serve), "Yes");
            user.fill(serve, typed);
            user.press("Tab");
            EXPECT_EQ(user.valueOf(serve), stored) << typed;
            user.click("OK");
            user.chooseFile(file(std::to_string(id) + highScores.substr(2)));
            user.press("Esc t Enter");
        });
        EXPECT_EQ(values.serve, stored) << typed;
        const Student identified = fetch(newcomer);
        EXPECT_EQ(identified.gtstatus, "GT-96") << typed;
        EXPECT_EQ(identified.gtserve, served) << typed;
    }
}

TEST_F(Pipeline, AFileThatCannotBeUsedGetsOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("PK\3\4\0\0\0", 7), "results.txt"},
        {"StateID,Grade,ELAVSS\n71,4,700\n", "has no column \"MathVSS\". Nothing was changed."},
        {"Grade,ELAVSS,MathVSS\n4,700,700\n", "has no column \"StateID\" or \"PermID\"."},
        {"StateID,Grade,ELAVSS,MathVSS\n71,4,700,700\n72,\"4\n", "line 3"},
    };
    for (const auto& each : cases) {
        run(scready25, [&](User& user) {
            openReview(user, file(each.first));
            EXPECT_THAT(user.line(), HasSubstr(each.second));
        });
        expectNothingChanged();
    }
}

// A spreadsheet's "Save As" easily writes the other form. Where titles place the columns, the file
// is read in its own; where positions do, it is refused.
TEST_F(Pipeline, AFileWithTheOtherSeparatorIsReadByItsTitlesOrRefused) {
    const std::string scReady =
        "School\tStateID\tGrade\tELAVSS\tMathVSS\n\"Alder, Main\"\t71\t4\t700\t690\n";
    for (const std::string& bytes : {scReady, unicodeText(scReady)}) {
        const Batch batch = load(scready25, file(bytes));
        ASSERT_EQ(batch.rows.size(), 1U);
        const ImportRow& row = batch.rows[0];
        EXPECT_EQ(std::tie(row.stateid, row.school, row.grade, row.reading, row.math),
                  std::tuple(71, "Alder, Main", "4", "700", "690"));
    }
    const Batch tasks = load(ptaimport, file("1\tLee\tAnn\tAlder\t3\t9\t8\n"));
    ASSERT_EQ(tasks.rows.size(), 1U);
    EXPECT_EQ(std::tie(tasks.rows[0].psid, tasks.rows[0].verbal), std::tuple(1, "9"));

    const std::tuple<const Importer&, std::string, std::string> refused[] = {
        {ngatsicsv, highScores, "has tabs between its columns; this import reads a CSV file"},
        {cogattab, "71,Ann,\"Lee, Jr.\",4,Alder,,97,97,97,97\n",
         "has commas between its columns; this import reads a tab-delimited text file."},
    };
    for (const auto& [importer, text, why] : refused) {
        run(importer, [&](User& user) {
            openReview(user, file(text));
            EXPECT_THAT(user.line(), HasSubstr(why));
        });
        expectNothingChanged();
    }
}

// Whatever the file is, an import that would store nothing says what the file lacks.
TEST_F(Pipeline, AFileOfWhichNothingWouldBeStoredIsRefusedWithoutALogRow) {
    const std::tuple<const Importer&, std::string, std::string> cases[] = {
        {cogattab, "StateID;FN;LN\r\n71;Ann;Lee;4;Alder;;97;97;97;97\r\n",
         "has no row with a State ID in column 1: its lines have semicolons between their "
         "columns, and this import reads a tab-delimited text file. Nothing was changed."},
        {cogattab, "Lee\tAnn\t71\t4\tAlder\t\t97\t97\t97\t97\n",
         "has no row with a State ID in column 1: line 1 holds \"Lee\" there."},
        {ptaimport, "SP26,1234,Millbrook,010,71,1001,Alder,Ann,Lee,2\n",
         "has no row with a PowerSchool ID in column 1: line 1 holds \"SP26\" there."},
        {cogattab, "\tAnn\tLee\t4\tAlder\t\t97\t97\t97\t97\n",
         "has no row with a State ID in column 1. Nothing was changed."},
        {cogattab, "71\tAnn\tLee\t1\tAlder\t\t97\t97\t97\t97\n",
         "has no row of grade 2 or above with a State ID. Nothing was imported."},
        {cogattab, "71\tAnn\tLee\t4K\tAlder\t\t97\t97\t97\t97\n",
         "has no row of grade 2 or above with a State ID; \"Not a grade\" in 1 row, the first "
         "\"4K\". Nothing was imported."},
        {cogattab,
         "71\tAnn\tLee\t13\tAlder\t\t97\t97\t97\t97\n72\tBo\tKim\t13\tAlder\t\t97\n"
         "73\tCy\tPoe\t\tAlder\t\t97\n",
         "has no row of grade 2 or above with a State ID; the grade of 1 of them is empty; \"Not "
         "a grade\" in 2 rows, the first \"13\". Nothing was imported."},
        {itbssi, exportRecord("COGAT", "71"),
         "has no Iowa row of grade 2 or above with a State ID."},
        {nnattab, "71\tAnn\tLee\t4\tAlder\t\t\n",
         "has no NNAT3 row of grade 2 or above with a State ID."},
        {ireadyfimport, "Student ID,Student Grade,Completion Date,Percentile\n71,4,01/05/2026,61\n",
         "has no IReady ELA - Fall row of grade 2 or above with a State ID."},
        // A file found by its titles, saved with semicolons, still names its key's column.
        {ireadyfimportmasi,
         "Last Name;Student ID;Student Grade;Student State ID;Percentile\r\nLee;1001;4;71;61\r\n",
         "has no row with a State ID in column 4: its lines have semicolons between their "
         "columns, and this import reads a CSV file (comma delimited)."},
        {mapfcsvcsi, "TermName;StudentID;Student_StateID\nFall 2025;1001;71\n",
         "has no row with a State ID in column 3: its lines have semicolons"},
        {scready25, "District;School;Grade;StateID;PermID\nMillbrook;Alder;04;71;1001\n",
         "has no row with a State ID in column 4: its lines have semicolons"},
    };
    for (const auto& [importer, text, why] : cases) {
        run(importer, [&](User& user) {
            openReview(user, file(text));
            EXPECT_THAT(user.line(), HasSubstr(why)) << text;
            EXPECT_TRUE(user.isDone());
        });
        expectNothingChanged();
    }
}

// A date column of which a cell reads only day first was saved day first, and each of its dates is
// suspect, those that read both ways too: the file is refused. One whose dates all read both ways
// is read as they stand.
TEST_F(Pipeline, AFileWhoseDatesReadOnlyDayFirstSomewhereIsRefused) {
    const std::string line = "71\tAnn\tLee\t4\tAlder\t05/10/2025\t97\t97\t97\t97\n";
    const std::tuple<const Importer&, std::string, std::string> cases[] = {
        {cogattab, line + "72\tBo\tKim\t4\tAlder\t20/10/2025\t97\n",
         "line 2 holds \"20/10/2025\" in column 6, and no month is 20, so any date of the file may "
         "have its day and month swapped. Save the dates month first, as 10/20/2025, and use the "
         "file again."},
        {ireadyfimport,
         "Student ID,Student Grade,Completion Date,Percentile\n1001,4,09/10/2025,61\n"
         "1002,4,15-09-2025 10:30,62\n",
         "line 3 holds \"15-09-2025 10:30\" in column 3 (Completion Date), and no month is 15"},
        {ptaimport, "1001,Lee,Ann,,3,9,8,Y,A,CogAT,,95,,,3,13/10/2025\n",
         "line 1 holds \"13/10/2025\" in column 16 (qdimdate), and no month is 13"},
    };
    for (const auto& [importer, text, where] : cases) {
        run(importer, [&](User& user) {
            openReview(user, file(text));
            EXPECT_THAT(user.line(), StartsWith("results.txt has its dates day first: " + where))
                << text;
            EXPECT_TRUE(user.isDone());
        });
        expectNothingChanged();
    }
    import(cogattab, file(line));
    EXPECT_EQ(fetch(before.id).aptitude[0].composite, "97");
}

// Whatever stores nothing, as where no row finds its student or none holds a score, is refused
// once it is confirmed, and leaves the list and the log as they were.
TEST_F(Pipeline, AnImportThatStoresNothingIsRefusedWithoutAListOrALogRow) {
    const std::tuple<const Importer&, std::string, std::string> cases[] = {
        {cogattab, "72\tAnn\tLee\t4\tAlder\t\t97\n73\tBo\tKim\t4\tAlder\t\t97\n",
         "results.txt has nothing to store: none of its rows finds a student by its State ID."},
        {scready25, "StateID,Grade,ELAVSS,MathVSS\n71,04,,\n72,04,700,700\n",
         "results.txt has nothing to store: \"No score\" in 1 row, \"No ID Match\" in 1 row."},
    };
    for (const auto& [importer, text, why] : cases) {
        run(importer, [&](User& user) {
            openReview(user, file(text));
            user.press("Esc t Enter");
            EXPECT_EQ(user.line(), why + " Nothing was imported.");
            EXPECT_TRUE(user.isDone());
        });
        expectNothingChanged();
    }
}

// Only rows of a grade below 2, or without a score, are left out without a word.
TEST_F(Pipeline, ARowWhoseIdOrGradeIsNotReadIsListedWithItsReasonAndReachesNobody) {
    const std::string rows = "StateID\tFN\tLN\n" + highScores +
                             "71\tBo\tKim\t\tAlder\t\t97\t97\t97\t97\n"
                             "71\tCy\tPoe\tG6\tAlder\t\t97\t97\t97\t97\n"
                             "Lee, Ann\tDee\tRo\t4\tAlder\t\t97\t97\t97\t97\n"
                             "71\tEd\tFu\t1\tAlder\t\t97\t97\t97\t97\n"
                             "71\tFay\tGu\tK\tAlder\t\t97\t97\t97\t97\n"
                             "71\tHal\tIv\tK5\tAlder\t\t97\t97\t97\t97\n"
                             "71\tIda\tJo\t4K\tAlder\t\t97\t97\t97\t97\n"
                             "71\tGil\tHo\t\tAlder\n";
    run(cogattab, [&](User& user) {
        openReview(user, file(rows));
        EXPECT_THAT(user.gridRows(),
                    ElementsAre(ElementsAre("71", "Lee", "Ann", "4", "97", "97", "97", "97")));
        user.press("Esc T Enter");
    });
    EXPECT_EQ(fetch(before.id).aptitude[0].grade, "4");
    EXPECT_EQ(fetch(before.id).aptitude[1].name, "");
    Row listed;
    for (const NotFound& row : store.notfnd.all()) {
        listed.push_back(std::to_string(row.stateid) + " " + row.name1.str() + ": " +
                         row.nfreason.str());
    }
    EXPECT_THAT(listed, ElementsAre("71 Jo: Not a grade", "71 Kim: No grade", "71 Poe: Not a grade",
                                    "0 Ro: Not an ID"));

    // A GPA's row too: its grade "6e" is no grade 6.
    const Path averages = file("1001\tAnn\tLee\t6e\tBirch\t3.50\n1001\tAnn\tLee\t6\tBirch\t3.25\n");
    EXPECT_EQ(load(gpah, averages).rows.at(0).reason, "Not a grade");
    import(gpah, averages);
    const Student averaged = fetch(before.id);
    EXPECT_EQ(std::tie(averaged.pd_gr, averaged.pd_g), std::tuple("3.25", "6"));
}

// An ID too wide for the student's field of it is none, whatever road its file takes: its row is
// listed as the file wrote it, where a wider number found nobody and was listed as no match.
TEST_F(Pipeline, AnIdTooWideForItsFieldIsNotAnIdOnEveryRoad) {
    const std::string wideStateId = "70012345678";
    const std::string mapTitles =
        "TermName,Student_StateID,Grade,MeasurementScale,TestPercentile\n";
    const std::tuple<const Importer&, std::string, std::string> cases[] = {
        {cogattab, highScores, wideStateId + "\tAnn\tLee\t4\tAlder\t\t97\t97\t97\t97\n"},
        {cogatsi, exportRecord("COGAT", "71"), exportRecord("COGAT", wideStateId)},
        {mapfcsvcsi, mapTitles + "Fall,71,4,Reading,60\n",
         "Fall," + wideStateId + ",4,Reading,60\n"},
        {ptaimport, "1001,Lee,Ann,,4,9,8\n", "1000000000001,Lee,Ann,,4,9,8\n"},
    };
    for (const auto& [importer, sound, wide] : cases) {
        import(importer, file(sound + wide));
        Row listed;
        for (const NotFound& row : store.notfnd.all()) {
            listed.push_back(row.alphaid.str() + ": " + row.nfreason.str());
        }
        const std::string cell = &importer == &ptaimport ? "1000000000001" : wideStateId;
        EXPECT_THAT(listed, ElementsAre(cell + ": Not an ID")) << importer.title;
    }
}

// A tool that keeps numbers as decimals writes a whole number with a point: each is that number.
// A date with something after it that is no time is no date.
TEST_F(Pipeline, AWholeNumberWrittenWithAPointIsThatNumberOnEveryRoad) {
    values.tstname_d = {2025, 5, 1};
    import(scready25, file("StateID,PermID,Grade,ELAVSS,MathVSS\n71.0,1001.0,04.0,0732.0,681.0\n"));
    values.tstname_d = tested;
    import(cogattab, file("71.0\tAnn\tLee\t4.0\tAlder\t10/20/2025\t98.0\t97.0\t96.0\t95.00\n"
                          "71\tAnn\tLee\t4\tAlder\t10/20/20 25\t50\t50\t50\t50\n"));
    EXPECT_THAT(store.notfnd.all(), ElementsAre(testing::Field(&NotFound::nfreason, "Not a date")));
    import(ngatsicsv, file("ID,FN,LN,Grade,School,Date,Total,Verbal,NonVerbal,Quantitative\n"
                           "71.0,Ann,Lee,4.0,Alder,10/20/2025,94.0,,,\n"));
    import(gpah, file("1001.0\tAnn\tLee\t4.0\tAlder\t3.0\n"));
    import(ptaimport, file("1001.0,Lee,Ann,,4.0,12.0,9.0\n"));

    const Student lee = fetch(before.id);
    EXPECT_EQ(
        std::tie(lee.achievement[0].reading, lee.achievement[0].math, lee.achievement[0].grade),
        std::tuple("732", "681", "4"));
    Row aptitude;
    for (const AptitudeResult& result : lee.aptitude) {
        aptitude.push_back(
            join({result.name.str(), result.composite.str(), result.verbal.str(),
                  result.nonverbal.str(), result.quantitative.str(), result.grade.str()},
                 " "));
    }
    EXPECT_THAT(aptitude, testing::IsSupersetOf({"CogAT 98 97 96 95 4", "NGAT 94    4"}));
    EXPECT_EQ(std::tie(lee.pd_gr, lee.pd_g), std::tuple("3.0", "4"));
    EXPECT_EQ(lee.pti, (TaskResult{"12", "9", "4", tested}));
}

// A row that the import passes over, as one of a grade below 2, another test or subject, or without
// a score, is passed over without a word whatever its ID cell holds.
TEST_F(Pipeline, ARowThatWouldBePassedOverIsNotListedForItsId) {
    const std::string mapTitles = "TermName,StudentID,Grade,Subject,Course,TestPercentile\n";
    std::string iowa = exportRecord("IOWA", "71 5");
    iowa.replace(1263, 14, std::string(14, ' '));
    iowa.replace(1275, 2, "  ");
    const std::tuple<const Importer&, std::string, std::string> cases[] = {
        {cogattab, highScores, "N/A\tAnn\tLee\tK\tAlder\t\t97\t97\t97\t97\n"},
        {cogattab, highScores, "1.00064E+05\tAnn\tLee\t1\tAlder\t\t97\t97\t97\t97\n"},
        {nnattab, "71\tAnn\tLee\t4\tAlder\t\t97\n", "N/A\tAnn\tLee\t4\tAlder\t\t\n"},
        {mapfcsvc, mapTitles + "Fall,1001,4,Language Arts,Reading,60\n",
         "Fall,N/A,4,Science,Science K-12,71\nFall,N/A,4,Language Arts,Language Usage,71\n"},
        {itbssi, exportRecord("IOWA", "71"), exportRecord("COGAT", "71 5")},
        {cogatsi, exportRecord("COGAT", "71"), iowa},
    };
    for (const auto& [importer, sound, passedOver] : cases) {
        import(importer, file(sound + passedOver));
        EXPECT_THAT(store.notfnd.all(), ElementsAre()) << passedOver;
    }
}

// A score is digits alone within its field's range, which a value too wide for the field is not.
// Whatever else its cell holds stores nothing: the row is listed with its cells as the file has
// them.
TEST_F(Pipeline, AScoreCellThatHoldsNoScoreListsItsRowAsTheFileHasIt) {
    struct Case {
        const Importer& importer;
        std::string scores; ///< of a second row of the student, whose first row is sound
        std::string listed; ///< its reason, and tot v nv q er m; none where the row is stored
    };
    const Case cases[] = {
        {cogattab, "128\t97\t97\t97", "Out of range: 128 97 97 97  "},
        {cogattab, "N/A\t97\t97\t97", "Not a score: N/A 97 97 97  "},
        {cogattab, "97\t<1\t97\t97", "Not a score: 97 <1 97 97  "},
        {cogattab, "97\t97\t-5\t\"97\"", "Not a score: 97 97 -5 97  "},
        {cogattab, "97\t97\t97\t0", "Out of range: 97 97 97 0  "},
        {cogattab, "\t 97\t\"97\"\t097", ""},
        {nnattab, "100", "Out of range:   100   "},
        {star, "557\t1135", "Out of range:  557 1135   "},
        {star, "97\t97.5", "Not a score:  97 97.5   "},
    };
    std::int64_t id = 80;
    for (const auto& [importer, scores, listed] : cases) {
        const RecordId student = add({.stateid = ++id, .grade = "4"});
        const std::string start = std::to_string(id) + "\tAnn\tLee\t4\tAlder\t\t";
        const std::string sound = &importer == &nnattab ? "97"
                                  : &importer == &star  ? "97\t97"
                                                        : "97\t97\t97\t97";
        import(importer, file(start + sound + "\n" + start + scores + "\n"));
        const Student s = fetch(student);
        const std::size_t results =
            std::ranges::count_if(s.aptitude, [](const auto& a) { return !a.name.empty(); }) +
            std::ranges::count_if(s.achievement, [](const auto& b) { return !b.name.empty(); });
        EXPECT_EQ(results, listed.empty() ? 2U : 1U) << scores;
        Row shown;
        for (const NotFound& row : store.notfnd.all()) {
            shown.push_back(row.nfreason.str() + ": " +
                            join({row.tot.str(), row.v.str(), row.nv.str(), row.q.str(),
                                  row.er.str(), row.m.str()},
                                 " "));
        }
        EXPECT_EQ(join(shown, "|"), listed) << scores;
    }
}

// A line that lacks a column moves each cell after it by one place, where the readers of the cells
// that moved catch it. One that holds a cell more than the layout has gained a column; a file of
// such lines is refused. One whose last empty cells were left out, or which has empty cells more,
// is whole.
TEST_F(Pipeline, ACellMovedByALostOrAddedColumnIsCaughtByItsReader) {
    const std::string withoutSchool = "71\tAnn\tLee\t4\t10/20/2025\t50\t51\t52\t53\n";
    const std::string withMiddleName = "71\tAnn\tMay\tLee\t4\tAlder\t10/20/2025\t50\t51\t52\t53\n";
    const std::pair<std::string, std::string> refused[] = {
        {withoutSchool, "has no CogAT row with a State ID that can be read: \"Not a date\" in 1 "
                        "row, the first \"50\". Nothing was imported."},
        {withMiddleName + withMiddleName,
         "holds more cells on every line than its layout: line 1 has 11 cells where the layout "
         "has 10. A column was inserted, or a comma within a text is not in quotes."},
    };
    for (const auto& [text, why] : refused) {
        EXPECT_THAT(failureOf([&] { load(cogattab, file(text)); }), HasSubstr(why));
    }
    import(cogattab, file(withoutSchool + withMiddleName +
                          "71\tAnn\tLee\t4\tAlder\t10/20/2025\t50\t\t\t\t\t \t\n"));
    const AptitudeResult stored = fetch(before.id).aptitude[0];
    EXPECT_EQ(join({stored.composite.str(), stored.verbal.str(), stored.quantitative.str()}, " "),
              "50  ");
    Row reasons;
    for (const NotFound& row : store.notfnd.all()) {
        reasons.push_back(row.nfreason.str());
    }
    EXPECT_THAT(reasons, ElementsAre("Not a date", "11 cells where the layout has 10"));
}

// Where the only score of a line that lost its School column stands in the date's place, the line
// holds no score where its scores belong: it is listed for its date all the same, and stores
// nothing.
TEST_F(Pipeline, ALineWhoseScoresMovedIntoTheDateIsListedAndStoresNothing) {
    struct Case {
        const Importer& importer;
        std::string moved;
        std::string sound; ///< the scores of a sound line of the student
        std::string test;
    };
    const std::string start = "71\tAnn\tLee\t4\t";
    const Case cases[] = {
        {cogattab, start + "10/20/2025\t50\n", "97\t97\t97\t97", "CogAT"},
        {star, start + "10/20/2025\t50\n", "60\t70", "STAR"},
        {star, start + "Fall\t50\n", "60\t70", "STAR"},
        {nnattab, start + "10/20/2025\t50\n", "97", "NNAT3"},
        {ravens10, start + "10/20/2025\t50\n", "97", "Raven"},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(failureOf([&] { load(each.importer, file(each.moved)); }),
                    HasSubstr("has no " + each.test +
                              " row with a State ID that can be read: "
                              "\"Not a date\" in 1 row, the first \"50\"."))
            << each.moved;
        import(each.importer, file(each.moved + start + "Alder\t\t" + each.sound + "\n"));
        const Student s = fetch(before.id);
        const auto emptyAptitude = [](const AptitudeResult& a) {
            return !a.name.empty() && a.composite.empty() && a.verbal.empty() &&
                   a.nonverbal.empty() && a.quantitative.empty();
        };
        const auto emptyAchievement = [](const AchievementResult& b) {
            return !b.name.empty() && b.reading.empty() && b.math.empty();
        };
        EXPECT_TRUE(std::ranges::none_of(s.aptitude, emptyAptitude)) << each.moved;
        EXPECT_TRUE(std::ranges::none_of(s.achievement, emptyAchievement)) << each.moved;
        ASSERT_EQ(store.notfnd.all().size(), 1U) << each.moved;
        EXPECT_EQ(store.notfnd.all()[0].nfreason, "Not a date") << each.moved;
    }
}

// A line of the publisher's CSV export: 150 cells padded with blanks, the first holding `test` and
// the 45th, from character 397 to 426, `atId`.
std::string csvExportLine(const std::string& test, const std::string& atId, char separator = ',') {
    std::string line;
    for (std::size_t cell = 0; cell < 150; ++cell) {
        std::string text = cell == 0 ? test : cell == 44 ? atId : "";
        text.resize(cell == 44 ? 30 : 8, ' ');
        line += text + separator;
    }
    line.back() = '\r';
    return line + "\n";
}

// The publisher's CSV export pads its cells, so it may hold blanks or digits where the fixed-width
// export holds the student ID; but a record holds no more than a few commas, within its names.
TEST_F(Pipeline, AFileOfColumnsOrWithoutAStudentIdWhereTheExportHasItIsNoFixedWidthExport) {
    const std::string blankIds = csvExportLine("IOWA", "") + csvExportLine("IOWA", "");
    const std::string digitIds = csvExportLine("COGAT", "       70030330231");
    const std::string titles = csvExportLine("Test_Name", "Student_ID_Number");
    const auto inColumns = [](const std::string& between) {
        return "is not the publisher's fixed-width data export: its lines hold columns between " +
               between + ". Export the results again, as ASCII Fixed Width.";
    };
    const std::string withoutId = "is not the publisher's fixed-width data export: none of its "
                                  "lines holds a student ID at characters 404 to 414.";
    const std::pair<std::string, std::string> cases[] = {
        {titles + blankIds, inColumns("commas")},
        {titles + digitIds + digitIds, inColumns("commas")},
        {csvExportLine("COGAT", "       70030330231", '\t'), inColumns("tabs")},
        {unicodeText(csvExportLine("IOWA", "", '\t')), inColumns("tabs")},
        {"IOWA    4  71\r\n", withoutId},
    };
    for (const auto& [text, why] : cases) {
        for (const Importer* importer : {&cogatsi, &itbssi}) {
            run(*importer, [&](User& user) {
                openReview(user, file(text));
                EXPECT_EQ(user.line(), "results.txt " + why + " Nothing was changed.")
                    << importer->title;
            });
            expectNothingChanged();
        }
    }
    EXPECT_THAT(failureOf([&] { load(itbssi, file(exportRecord("COGAT", "71"))); }),
                HasSubstr("has no Iowa row of grade 2 or above with a State ID."));
    EXPECT_THAT(failureOf([&] { load(itbssi, file(exportRecord("IOWA", ""))); }),
                HasSubstr("has no row with a State ID."));
}

// A record as a district may pass it on: saved as "Unicode text", its line ends changed, its
// trailing blanks trimmed, with commas in its names, below a stray line of titles.
TEST_F(Pipeline, TheExportIsReadWithCommasInItsNamesAndItsTrailingBlanksTrimmed) {
    std::string record = exportRecord("IOWA", "71");
    record.replace(203, 18, "Alder, North, Main");
    record.replace(303, 40, "Mu\xC3\xB1oz, Jr., Sr.     Ann, Marie, Jo,     ");
    record.erase(record.find_last_not_of(" \r\n") + 1);
    const std::string titles = csvExportLine("Test_Name", "Student_ID_Number");
    const Batch batch = load(itbssi, file(unicodeText(titles + record + "\n" + record)));
    ASSERT_EQ(batch.rows.size(), 2U);
    const ImportRow& row = batch.rows[1];
    EXPECT_EQ(join({std::to_string(row.stateid), row.school, row.lname, row.fname, row.grade.str(),
                    row.reading.str(), row.math.str()},
                   "|"),
              "71|Alder, North, Main|Mu\xC3\xB1oz, Jr., Sr.|Ann, Marie, Jo,|4|71|72");
}

// It also holds the records of other tests, such as Iowa, which have no CogAT score.
TEST_F(Pipeline, ACogatImportPassesOverARecordWithoutACogatScore) {
    import(cogattab, file(highScores));
    const Student tested = fetch(before.id);
    std::string iowa = exportRecord("IOWA", "71");
    iowa.replace(1263, 14, std::string(14, ' '));
    iowa.replace(1275, 2, "  ");
    std::string quantitativeOnly = exportRecord("COGAT", "72");
    for (const std::size_t start : {1264, 1268, 1276}) {
        quantitativeOnly.replace(start - 1, 2, "  ");
    }
    const RecordId other = add({.stateid = 73, .grade = "4"});
    import(cogatsi, file(iowa + quantitativeOnly + exportRecord("COGAT", "73")));
    EXPECT_EQ(fetch(before.id), tested);
    EXPECT_EQ(fetch(other).aptitude[0].composite, "81");
    EXPECT_THAT(store.notfnd.all(), ElementsAre(NotFound{.stateid = 72,
                                                         .name1 = "Lee",
                                                         .name2 = "Ann",
                                                         .school = "Alder",
                                                         .nfreason = "No ID Match",
                                                         .g = "4",
                                                         .q = "84"}));
}

TEST_F(Pipeline, ResultsListAndLogRowAreStoredTogetherOrNotAtAll) {
    makeFail("INSERT ON testadd");
    run(cogattab, [&](User& user) {
        openReview(user, file(highScores + "72\tNo\tBody\t4\n"));
        user.press("Esc t Enter");
        EXPECT_TRUE(user.isDone());
        EXPECT_THAT(user.line(), HasSubstr("Nothing was changed."));
    });
    expectNothingChanged();
}

TEST_F(Pipeline, ARowReachesOnlyTheFirstLivingStudentOfItsKey) {
    const RecordId twin = add({.stateid = 71, .grade = "4"});
    const RecordId withoutId = add({.psid = 1002, .grade = "4"});
    add({.deleted = true, .stateid = 72, .grade = "4"});
    values.serve = "yes";
    import(cogattab, file("StateID\tFN\tLN\tGrade\n73\tKim\tKinder\tK\n74\tFay\tFirst\t1\n"
                          "72\tDan\tDeleted\t4\tBirch\n\tNed\tNoId\t 4\tAlder\t\t99\n"
                          "123456789012\tLou\tLong\t4\tAlder\n 00" +
                          highScores));

    const Student lee = fetch(before.id);
    EXPECT_EQ(lee.gtstatus, "GT-96");
    EXPECT_EQ(lee.gtserve, "No-NextYear");
    EXPECT_EQ(lee.zarn_date, services);
    EXPECT_EQ(fetch(twin).gtstatus, "");
    EXPECT_EQ(fetch(withoutId).gtstatus, "");

    run([](Context& context) { notfnds(context, {}, {Key::StateId}, {}); },
        [](User& user) {
            Row listed;
            for (const Row& row : user.previewRows()) {
                listed.push_back(join({row[1], row[2], row.back()}, "|"));
            }
            EXPECT_THAT(listed,
                        ElementsAre("Long, Lou|123456789012|Not an ID", "NoId, Ned||No ID Match",
                                    "Deleted, Dan|72|No ID Match"));
        });
}

TEST_F(Pipeline, EachRowIsAddedBetweenItsOwnTwoEvaluationsInFileOrder) {
    std::string rows;
    Student expected = before;
    for (int score = 50; score < 57; ++score) {
        const std::string total = std::to_string(score);
        rows += "71\tAnn\tLee\t4\tAlder\t\t" + total + "\n";
        statchk(expected, values);
        expected.aptitude.back() = {
            .name = "CogAT", .composite = total, .grade = "4", .date = tested};
        statchk(expected, values);
    }
    import(cogattab, file(rows));
    EXPECT_EQ(fetch(before.id), expected);
}

TEST_F(Pipeline, TheReviewShowsTheRowsInTheImportersOrderThenItsHint) {
    const std::string unordered =
        "9\tAnn\tLee\t4\t\t\t50\n0\tBo\tKim\t4\t\t\t51\n5\tCy\tNg\t4\t\t\t\t1\n";
    const auto idsShown = [&](const Importer& importer, const std::string& hint) {
        Row ids;
        run(importer, [&](User& user) {
            openReview(user, file(unordered));
            for (const Row& row : user.gridRows()) {
                ids.push_back(row[0]);
            }
            user.press("Esc");
            EXPECT_THAT(user.text(), HasSubstr("in listed fields?\n" + hint + "If yes, enter a T"));
        });
        return ids;
    };
    EXPECT_THAT(idsShown(ravens10, ""), ElementsAre("9", "0"));
    EXPECT_THAT(idsShown(ktea3, "Test Scores should NOT all be single digits in a column.\n"),
                ElementsAre("0", "5", "9"));
}

TEST_F(Pipeline, TheFixedWidthExportIsReadByTestAndOnlyOneDistrictListsTheGValue) {
    const Path mixed = file("\xEF\xBB\xBF" + exportRecord("COGAT", "         80") +
                            exportRecord("IOWA", "81") + exportRecord(" IOWA", "82") +
                            exportRecord("IOWA", "83", " 0") + exportRecord("IOWA", "71"));
    import(itbssi, mixed);
    EXPECT_THAT(store.notfnd.all(), ElementsAre(NotFound{.stateid = 81,
                                                         .name1 = "Lee",
                                                         .name2 = "Ann",
                                                         .school = "Alder",
                                                         .nfreason = "No ID Match",
                                                         .g = "4",
                                                         .er = "71",
                                                         .m = "72"}));
    values.disnum = "97-41";
    import(cogatsi, mixed);
    ASSERT_EQ(store.notfnd.all().size(), 3U);
    EXPECT_EQ(store.notfnd.all()[0].stateid, 80);
    EXPECT_EQ(store.notfnd.all()[0].m, "85");
}

} // namespace
} // namespace zarn

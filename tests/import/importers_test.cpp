// Every importer, from its menu item to its log row.
#include "exchange/assessment_menus.h"
#include "import_fixture.h"

namespace zarn {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A file of one row, in which "@" stands for the key, "$" for a State ID and "#" for a
/// PowerSchool ID, with the scores that it must leave in the student and in `notfnd`.
struct Sample {
    std::string titles;
    // Without a final line break this is no row but the test name that `rowFor` hands to
    // `exportRecord`, as with COGAT and IOWA.
    std::string row;
    std::string headings; ///< of the review, after the key and the names
    // Four groups parted by semicolons, in which empty places keep their commas: `,,,,;71,72;;,`
    // is reading 71 and math 72 with no aptitude result, GPA or task.
    std::string stored;   ///< total, V, NV, Q, G; reading, math; GPA; task V, NV
    // Compared as text, so SC Ready expects 0571 here but 571 in `stored`. Empty means that the
    // import must leave `notfnd` as it was.
    std::string listed;   ///< tot, v, nv, q, er, m
    bool listsBothIds = false;
};

const std::string ownRow = "@\tAnn\tLee\t4\tAlder\t01/01/2020\t";
const std::string fourHeadings = "Grade Total V NV Q";
const Sample cogatExport{"", "COGAT", fourHeadings, "81,82,83,84,85;,;;,", "81,82,83,84,,"};
const Sample ngatTab{"", ownRow + "81\t82\t83\t84\n", fourHeadings, "81,82,83,84,;,;;,",
                     "81,82,83,84,,"};
// Takes its row and scores from `ngatTab`, which must stay above it: these constants are
// initialised from top to bottom.
const Sample cogatTab{"", ngatTab.row, fourHeadings, ngatTab.stored, ngatTab.listed, true};
const Sample ngatCsv{"1,x,x,4\n", "@,Ann,Lee,4,Alder,,81,82,83,84\n", fourHeadings, ngatTab.stored,
                     ngatTab.listed};
const Sample nonverbal{"", ownRow + "83\n", "Grade NV", ",,83,,;,;;,", ",,83,,,", true};

const std::string bothScores = ",,,,;71,72;;,";
const std::string bothListed = ",,,,71,72";
// Reading is listed under v and math under nv here, while `bothListed` has them under er and m;
// the stored result is the same.
const Sample tabScores{"", ownRow + "71\t72\n", "Grade Read Math", bothScores, ",71,72,,,", true};
const Sample iowaExport{"", "IOWA", "Grade Read Math", bothScores, bothListed};
// Two rows for each ID, one per course, must end as one stored result and one list row.
const Sample map{"StudentID,Student_StateID,Grade,Course,TestPercentile\n",
                 "#,$,4,Reading,71\n#,$,4,Math K-12,72\n", "Gr Read Math Term School", bothScores,
                 bothListed};
// The key stands in both ID columns. Grade 04 must be stored as 4, while the list keeps the
// leading zeros of the scores.
const Sample scReady{"StateID,PermID,Grade,ELAVSS,MathVSS\n",
                     "@,@,04,0571,0572\n",
                     "Grade ELA Math",
                     ",,,,;571,572;;,",
                     ",,,,0571,0572",
                     true};
const std::string starTitles =
    "Student Identifier,Student State ID,Current Grade,Percentile Rank\n";
const Sample starRead{starTitles, "#,$,4,71\n", "Grade Read School"};
// The row holds only 72. The 71 among the expected scores comes from the reading step that runs
// just before with the same IDs.
const Sample starMath{starTitles, "#,$,4,72\n", "Grade Read Math School", bothScores, bothListed};
const std::string iReadyTitles =
    "Student ID,Student State ID,Student Grade,Completion Date,Percentile\n";

// `month` is that of the completion date. In `cases` the fall items take 07 to 10, the winter
// items 11, 12 and 01, and the spring items 03 to 06.
Sample iReadyEla(const std::string& month) {
    return {iReadyTitles, "#,$,4," + month + "/15/2025,71\n", "First Name Grade ELA School Year"};
}

Sample iReadyMath(const std::string& month) {
    return {iReadyTitles, "#,$,4," + month + "/15/2025,72\n", "Grade ELA Math School Year",
            bothScores, bothListed};
}

// With `listed` left empty, the stranger in the GPA file must not touch `notfnd`; the 3.5 is alone
// in the third group of `stored`.
const Sample gpa{"", "@\tAnn\tLee\t4\tAlder\t3.5\n", "Grade GPA School", ",,,,;,;3.5;,"};
const Sample task{"", "@,Lee,Ann,Alder,4,11,12\n", "Grade Verbal NonVerbal Qual", ",,,,;,;;11,12",
                  ",11,12,,,"};

struct Case {
    std::string keys;
    Key key;
    Sample sample;
    std::string title;
    // Parted by a bar. The first part is a whole prompt; the second is only the date that
    // `workScreens` puts into the fixed wording of the services prompt.
    std::string prompts; ///< the test date's, and the example of the services date
    // Test date, services date and the serve answer, parted by blanks. The tests type over the
    // first only, so the second is also the services date expected in the log.
    std::string presets;
    std::string keyHeading;
    // Parted by bars. When empty, the test adds no student and expects no log row. A leading bar,
    // as for GPA, means that no test name is stored with the student.
    std::string names; ///< stored test name, logged name, matching word; none for a reading step
};

constexpr Key si = Key::StateId;
constexpr Key ps = Key::PowerSchoolId;
const std::string august = "08/20/2026 09/05/2026 Yes";
const std::string april = "04/30/2026 09/05/2026 Yes";
const std::string fall = "08/02/2026 09/02/2026 Yes";
const std::string winter = "11/02/2026 12/02/2026 Yes";
const std::string spring = "03/02/2026 09/02/2026 Yes";

// clang-format off
const Case cases[] = {
    {"1 1 1", si, cogatExport, "CogAT State ID - Date of Data", "CogAT Testing Date (i.e. 08/20/2022):|09/01/2022", august, "State ID", "CogAT|CogAT|StID"},
    {"1 1 2", ps, cogatExport, "CogAT PowerSchool ID - Date of Data", "CogAT Testing Date (i.e. 08/20/2022):|09/01/2022", august, "PowerSchool ID", "CogAT|CogAT|PSID"},
    {"1 1 3", si, cogatTab, "CogAT State ID Delimited Tab - Date of Data", "CogAT Testing Date (i.e. 08/20/2022):|09/01/2022", august, "State ID", "CogAT|CogAT|StID"},
    {"1 1 4", ps, cogatTab, "CogAT PowerSchool ID Delimited Tab - Date of Data", "CogAT Testing Date (i.e. 11/01/2022):|09/01/2023", "11/01/2026 09/05/2027 Yes", "PowerSchool ID", "CogAT|CogAT|PSID"},
    {"1 3 1", si, ngatTab, "NGAT State ID Delimited Tab - Date of Data", "NGAT Testing Date (i.e. 10/20/2023):|09/01/2024", august, "State ID", "NGAT|NGAT|StID"},
    {"1 3 2", ps, ngatTab, "NGAT PowerSchool ID - Date of Data", "NGAT Testing Date (i.e. 08/20/2023):|09/01/2024", august, "PowerSchool ID", "NGAT|NGAT|PSID"},
    {"1 3 3", si, ngatCsv, "NGAT State ID CSV - Date of Data", "NGAT Testing Date (i.e. 10/20/2023):|09/01/2024", august, "State ID", "NGAT|NGAT|StID"},
    {"1 3 4", ps, ngatCsv, "NGAT PowerSchool ID - Date of Data", "NGAT Testing Date (i.e. 08/20/2023):|09/01/2024", august, "PowerSchool ID", "NGAT|NGAT|PSID"},
    {"1 4 1", si, nonverbal, "NNAT State ID Delimited Tab - Date of Data", "NNAT Testing Date (i.e. 08/20/2022):|09/01/2022", august, "State ID", "NNAT3|NNAT3|StID"},
    {"1 4 2", ps, nonverbal, "NNAT PowerSchool ID Delimited Tab - Date of Data", "NNAT Testing Date (i.e. 08/20/2022):|09/01/2022", august, "PowerSchool ID", "NNAT3|NNAT3|PSID"},
    {"1 5 1", si, nonverbal, "Raven State ID Delimited Tab - Date of Data", "Raven Testing Date (i.e. 08/20/2022):|09/01/2022", august, "State ID", "Raven|Raven|StID"},
    {"1 5 2", ps, nonverbal, "Raven PowerSchool ID Delimited Tab - Date of Data", "Raven Testing Date (i.e. 08/20/2022):|09/01/2022", august, "PowerSchool ID", "Raven|Raven|PSID"},
    {"2 1 1 1", si, iReadyEla("07"), "IReady ELA - Fall", "IReady Fall Date (i.e. 08/02/2021):|09/02/2021", fall, "Student ID"},
    {"2 1 1 2", si, iReadyMath("10"), "IReady Math - Fall - State ID", "IReady Fall Date (i.e. 08/02/2021):|09/02/2021", fall, "State ID", "iReady|IReady (Fall)|StID"},
    {"2 1 1 3", si, iReadyEla("11"), "IReady ELA - Winter", "IReady Winter Date (i.e. 11/02/2021):|12/02/2021", winter, "Student ID"},
    {"2 1 1 4", si, iReadyMath("01"), "IReady Math - Winter - State ID", "IReady Winter Date (i.e. 11/02/2021):|12/02/2021", winter, "State ID", "iReady|IReady|StID"},
    {"2 1 1 5", si, iReadyEla("03"), "IReady ELA - Spring", "IReady Spring Date (i.e. 03/02/2021):|09/02/2021", spring, "Student ID"},
    {"2 1 1 6", si, iReadyMath("06"), "IReady Math - Spring - State ID", "IReady Spring Date (i.e. 03/02/2021):|09/02/2021", spring, "State ID", "iReady|IReady|StID"},
    {"2 1 2 1", ps, iReadyEla("08"), "IReady ELA - Fall", "IReady Fall Date (i.e. 08/02/2021):|09/02/2021", fall, "Student ID"},
    {"2 1 2 2", ps, iReadyMath("09"), "IReady Math - Fall - PowerSchool ID", "IReady Fall Date (i.e. 08/02/2021):|09/02/2021", fall, "PS ID", "iReady|IReady|PSID"},
    {"2 1 2 3", ps, iReadyEla("12"), "IReady ELA - Winter", "IReady Winter Date (i.e. 11/02/2021):|12/02/2021", winter, "Student ID"},
    {"2 1 2 4", ps, iReadyMath("12"), "IReady Math - Winter - PowerSchool ID", "IReady Winter Date (i.e. 11/02/2021):|12/02/2021", winter, "PS ID", "iReady|IReady|PSID"},
    {"2 1 2 5", ps, iReadyEla("04"), "IReady ELA - Spring", "IReady Spring Date (i.e. 03/02/2021):|09/02/2021", spring, "Student ID"},
    {"2 1 2 6", ps, iReadyMath("05"), "IReady Math - Spring - PowerSchool ID", "IReady Spring Date (i.e. 03/02/2021):|09/02/2021", spring, "PS ID", "iReady|IReady|PSID"},
    {"2 2", si, iowaExport, "Iowa State ID - Date of Data", "Iowa Testing Date (i.e. 11/02/2020):|09/02/2021", "11/02/2026 09/02/2027 No", "State ID", "Iowa|Iowa|StID"},
    {"2 3 1", si, tabScores, "KTEA3 - State ID", "KTEA3 Testing Date (i.e. 04/30/2021):|09/05/2021", april, "State ID", "KTEA3|KTEA3|StID"},
    {"2 3 2", ps, tabScores, "KTEA3 - PowerSchool ID", "KTEA3 Testing Date (i.e. 04/30/2021):|09/05/2021", april, "PowerSchool ID", "KTEA3|KTEA3|PSID"},
    {"2 4 1", si, map, "Date of Data - MAP - State ID", "Date of MAP Administration (i.e. 09/02/2022:|10/15/2022", "09/02/2026 10/15/2026 Yes", "State ID", "MAP|MAP|StID"},
    {"2 4 2", ps, map, "Date of Data - MAP - PowerSchool ID", "Date of MAP Administration (i.e. 09/02/2022:|10/15/2022", "09/02/2026 10/15/2026 Yes", "PowerSchool ID", "MAP|MAP|PSID"},
    {"2 5 1", si, starRead, "STAR Read/ELA", "STAR Date (i.e. 08/02/2023):|09/02/2023", fall, "State ID"},
    {"2 5 2", si, starMath, "STAR Math", "STAR Date (i.e. 08/02/2023):|09/02/2023", fall, "State ID", "STAR|STAR|StateID"},
    {"2 5 3", ps, starRead, "STAR Read/ELA", "STAR Date (i.e. 08/02/2023):|09/02/2023", fall, "Student ID"},
    {"2 5 4", ps, starMath, "STAR Math", "STAR Date (i.e. 08/02/2023):|09/02/2023", fall, "PS ID", "STAR|STAR|PSID"},
    {"2 5 5", si, tabScores, "STAR - State ID", "STAR Testing Date (i.e. 09/01/2024):|11/01/2024", "09/01/2026 11/05/2026 Yes", "State ID", "STAR|STAR|StID"},
    {"2 5 6", ps, tabScores, "STAR - PowerSchool ID", "STAR Testing Date (i.e. 09/01/2024):|11/01/2024", "09/01/2026 11/01/2026 Yes", "PowerSchool ID", "STAR|STAR|PSID"},
    {"2 6 1", si, tabScores, "PARCC - State ID", "PARCC Testing Date (i.e. 04/30/2021):|09/05/2021", april, "State ID", "PARCC|PARCC|StID"},
    {"2 6 2", ps, tabScores, "PARCC - PowerSchool ID", "PARCC Testing Date (i.e. 04/30/2021):|09/05/2021", april, "PowerSchool ID", "PARCC|PARCC|PSID"},
    {"2 7 2", si, scReady, "Date of Data for SC Ready 2025 - State ID", "SC Ready Testing Date (i.e. 05/01/2025):|08/15/2025", "05/01/2025 09/04/2026 Yes", "State ID", "SCReady|SC Ready|StID"},
    {"2 7 3", si, scReady, "Date of Data for SC Ready 2024 - State ID", "SC Ready Testing Date (i.e. 05/01/2024):|09/04/2024", "05/01/2024 09/04/2026 Yes", "State ID", "SCReady|SC Ready|StID"},
    {"2 8 1", si, tabScores, "SB - State ID", "SB Testing Date (i.e. 04/30/2021):|09/05/2021", april, "State ID", "SB|SB|StID"},
    {"2 8 2", ps, tabScores, "SB - PowerSchool ID", "SB Testing Date (i.e. 04/30/2021):|09/05/2021", april, "PowerSchool ID", "SB|SB|PSID"},
    {"2 9 1", si, tabScores, "Stan10 - State ID", "Stan10 Testing Date (i.e. 04/30/2021):|09/05/2021", april, "State ID", "Stan10|Stan10|StID"},
    {"2 9 2", ps, tabScores, "Stan10 - PowerSchool ID", "Stan10 Testing Date (i.e. 04/30/2021):|09/05/2021", april, "PowerSchool ID", "Stan10|Stan10|PSID"},
    {"2 A 1", si, tabScores, "WJ-IV - State ID", "WJ-IV Testing Date (i.e. 04/30/2021):|09/05/2021", april, "State ID", "WJ-IV|WJ-IV|StID"},
    {"2 A 2", ps, tabScores, "WJ-IV - PowerSchool ID", "WJ-IV Testing Date (i.e. 04/30/2021):|09/05/2021", april, "PowerSchool ID", "WJ-IV|WJ-IV|PSID"},
    {"3 1", ps, gpa, "GPA PowerSchool ID Delimited Tab - Date of Data", "GPA Date (i.e. 06/04/2008):|09/01/2008", "06/04/2026 09/02/2026 Yes", "PowerSchool ID", "|GPA (Tab)|PSID"},
    {"3 2", ps, task, "Date of Data for Performance Task", "PTA Testing Date (i.e. 03/01/2022):|09/03/2022", "03/01/2026 09/03/2026 No", "PowerSchool ID", "|Performance Task|PSID"},
};
// clang-format on

constexpr std::int64_t stranger = 4040;

// The ID that is not the key is always one that nobody has.
std::string rowFor(const Case& each, std::int64_t id) {
    const std::string key = std::to_string(id);
    if (!each.sample.row.ends_with('\n')) {
        return exportRecord(each.sample.row, key);
    }
    std::string row;
    for (const char c : each.sample.row) {
        // With the ID 4040, `#,$,4,71` becomes `555,4040,4,71` for a State ID case and
        // `4040,555,4,71` for a PowerSchool ID case. An importer that took the wrong column would
        // look for 555, which no student here has, as PowerSchool IDs start at 1000.
        const bool isKey = c == '@' || c == (each.key == si ? '$' : '#');
        row += isKey ? key : c == '$' || c == '#' ? "555" : std::string(1, c);
    }
    return row;
}

// Empty fields keep their commas, so a score in the wrong field shows: 71 followed by nothing
// gives `71,`, not `71`.
template <class... Texts>
std::string commas(const Texts&... texts) {
    return join({texts.str()...}, ",");
}

// `workScreens` checks what the user sees during the run; `expectStored` and `expectListed` check
// the store afterwards. The screens type `tested` and the stored dates are compared with it, so it
// must be set before the run.
class Importers : public ImportTest {
protected:
    // The presets are read first because `openReview` types over the test date. A failed ASSERT
    // leaves only this method, so the checks on the store still run.
    void workScreens(User& user, const Case& each, const Path& from) {
        user.press(each.keys);
        EXPECT_EQ(user.title(), each.title);
        const Row prompts = split(each.prompts, '|');
        EXPECT_EQ(join({user.valueOf(prompts[0]),
                        user.valueOf("for Qualifying Students (i.e. " + prompts[1] + "):"),
                        user.valueOf("If G&T, will you serve this year? (Yes/No)")},
                       " "),
                  each.presets);
        openReview(user, from);
        const Row headings = user.gridHeadings();
        ASSERT_GT(headings.size(), 3U) << user.line();
        EXPECT_EQ(headings[0], each.keyHeading);
        EXPECT_EQ(join({headings.begin() + 3, headings.end()}, " "), each.sample.headings);
        user.press("Esc t Enter");
        if (!each.names.empty()) {
            expectPreviewed(user, each);
        }
    }

    // The list shows each score of the row, and no column that its import leaves empty.
    void expectPreviewed(User& user, const Case& each) {
        EXPECT_THAT(user.previewText(), HasSubstr("(" + values.disnum.str() + ")"));
        EXPECT_EQ(user.previewFlaws(), Row());
        // `at` throws on an empty preview, so a missing list fails the test instead of reading
        // past the end.
        const Row shown = user.previewRows().at(0);
        EXPECT_THAT(shown, Contains(std::to_string(stranger)));
        Row scores = split(each.sample.listed, ',');
        std::erase(scores, "");
        // The GPA list is drawn from the loaded rows, not from `notfnd`, and shows the GPA.
        if (shown.back() == "No ID Match" && !each.sample.listed.empty()) {
            // The grade marks where the scores begin. In a row ending 4, 81, 82, 83, 84, No ID
            // Match, the cells after the 4 and before the last are 81 to 84; an extra empty column
            // among them would break the match. Were no grade found, `grade + 1` would step past
            // the end, hence the ASSERT.
            const auto grade = std::ranges::find(shown, 4, wholeNumber);
            ASSERT_NE(grade, shown.end());
            EXPECT_EQ(Row(grade + 1, shown.end() - 1), scores);
        }
    }

    // The student was added without results, so what the import stored is expected at index 0, and
    // the kinds of result that the case does not fill must be empty.
    void expectStored(const Case& each, const Student& s) {
        const AptitudeResult& a = s.aptitude[0];
        const AchievementResult& b = s.achievement[0];
        EXPECT_EQ(
            join({commas(a.composite, a.verbal, a.nonverbal, a.quantitative, a.other),
                  commas(b.reading, b.math), s.pd_gr.str(), commas(s.pti.verbal, s.pti.nonverbal)},
                 ";"),
            each.sample.stored);
        // One import may fill the grade of just one kind of result: a second would make this 44.
        EXPECT_EQ(a.grade.str() + b.grade.str() + s.pd_g.str() + s.pti.grade.str(), "4");
        EXPECT_EQ(std::max({a.date, b.date, s.pd_gr_d, s.pti.date}), tested);

        const Row names = split(each.names, '|');
        // At most one of the two names is set, so joining them gives the expected one; for GPA and
        // the performance task both are empty.
        EXPECT_EQ(a.name.str() + b.name.str(), names[0]);
        const Date servicesPreset = Date::parse(split(each.presets, ' ')[1]);
        // The whole log is compared, so a missing or second row fails too. This is why the log is
        // cleared before each case.
        EXPECT_EQ(store.testadd.all(),
                  std::vector({LoggedImport{names[1], tested, servicesPreset, today, names[2]}}));
    }

    // The row named Earlier, put in before the run, tells replacing from adding: the stranger must
    // end as the only row, or, for GPA, Earlier must still be there.
    void expectListed(const Case& each) {
        const std::vector<NotFound> listed = store.notfnd.all();
        ASSERT_EQ(listed.size(), 1U);
        const NotFound& row = listed[0];
        if (each.sample.listed.empty()) {
            EXPECT_EQ(row.name1, "Earlier");
            return;
        }
        EXPECT_EQ(commas(row.tot, row.v, row.nv, row.q, row.er, row.m), each.sample.listed);
        // Where a file has both kinds of ID the other one is 555, yet its column is expected to be
        // 0 unless `listsBothIds` is set.
        EXPECT_EQ(row.stateid, each.key == si || each.sample.listsBothIds ? stranger : 0);
        EXPECT_EQ(row.psid, each.key == ps || each.sample.listsBothIds ? stranger : 0);
    }
};

// The cases share one store and students pile up in it, so each stored case needs IDs of its own.
// Order counts as well: a reading step must come directly before its math step.
TEST_F(Importers, EachIsReachedFromItsMenuItemAndStoresItsResultListAndLogRow) {
    std::int64_t number = 0;
    // The loop changes the member `tested`, so the usual date is kept to bring it back after the
    // SC Ready cases.
    const Date usual = tested;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.keys);
        // A spring of the state test takes only a date of its own year, such as its preset.
        tested =
            each.names.starts_with("SCReady") ? Date::parse(split(each.presets, ' ')[0]) : usual;
        // The State IDs need more than 32 bits and never equal a PowerSchool ID used here, so a
        // lookup by the wrong kind of ID finds nobody.
        const Student before{
            .psid = 1000 + number, .stateid = 7'000'000'000 + number, .grade = "4"};
        const std::int64_t key =
            each.key == si ? std::int64_t{before.stateid} : std::int64_t{before.psid};
        const Path from = file(each.sample.titles + rowFor(each, key) + rowFor(each, stranger));
        store.testadd.clear();
        store.notfnd.replaceAll({{.name1 = "Earlier"}});
        const RecordId student = each.names.empty() ? 0 : add(before);

        run(import01, [&](User& user) { workScreens(user, each, from); });

        if (each.names.empty()) {
            EXPECT_TRUE(store.testadd.all().empty());
            EXPECT_EQ(store.notfnd.all().at(0).name1, "Earlier");
        } else {
            expectStored(each, fetch(student));
            expectListed(each);
            // Only cases that store are counted, so a reading step shares its IDs with the math
            // step after it: `2 1 1 1` and `2 1 1 2` both run with 12, giving PowerSchool ID 1012
            // and State ID 7000000012. Counting reading steps too would part the 71 from its 72.
            ++number;
        }
    }
}

TEST_F(Importers, DisabledItemsAndStrayKeysChangeNothingAndRingNoBell) {
    run(import01, [](User& user) {
        // The 1 opens the aptitude menu. Its keys 2, 6, 7 and 8 have no entry in `cases`, and that
        // menu must still be showing after them.
        user.press("Esc 9 1 2 6 7 8 Esc");
        EXPECT_THAT(user.text(), HasSubstr("Import Aptitude Test Results"));
        user.press("0 2 7 1 Esc");
        EXPECT_THAT(user.text(), HasSubstr("SC Ready Selection"));
        // One 0 for each open level: the SC Ready menu, the achievement menu and the first menu.
        // Had a stray key opened something more, these would not end the dialog.
        user.press("0 0 0");
        EXPECT_TRUE(user.isDone());
    });
    EXPECT_EQ(bells, 0);
}

} // namespace
} // namespace zarn

// The school year 2025-26 of the district in examples/, as its coordinator works through it. The
// expected figures come from the example files and the state's rules, not from the program.
#include "app/launch.h"
#include "support/district_fixture.h"
#include "support/other_readers.h"
#include "support/user.h"

#include <map>

namespace zarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Counts = std::map<std::string, int>;

// One file for importResults: the keys that lead to its import, its name in examples/, the test
// date to type, and the size of the list of rows that found no student.
struct ResultFile {
    std::string keys; ///< from the Main Menu
    std::string name;
    std::string tested;
    // Left out, no list is expected and none is closed. A zero would still expect one, with no
    // rows.
    std::optional<std::size_t> strangers; ///< rows of no student; a reading file has no such list
};

Path example(const std::string& name) {
    return projectFile("examples/" + name);
}

/// How often each value stands in a column of a table whose first row holds the names.
Counts countsOf(const std::vector<Row>& table, const std::string& name) {
    // A name that is not in the first row gives a column past the end, so the at() below throws as
    // soon as there is a row to count.
    const std::size_t column = std::ranges::find(table.at(0), name) - table.at(0).begin();
    Counts counts;
    for (std::size_t row = 1; row < table.size(); ++row) {
        ++counts[table[row].at(column)];
    }
    return counts;
}

// The ten counts add up to the 300 students of the roster, and the four that begin with GT to 35,
// the number that Form A reports as newly identified. Several steps derive their own expectation
// from this table, so a change here moves them too.
const Counts statusesInMay{{"GT-96", 6}, {"GT-AB", 13}, {"GT-AC", 9},          {"GT-BC", 7},
                           {"Met-A", 2}, {"Met-B", 2},  {"Met-B (Need A)", 1}, {"Met-C", 6},
                           {"PTA", 22},  {"No", 232}};

// Holds the program's data folder, the files it has written and the steps of the year. Each call
// of on() launches the program anew on the same data folder, so what one day stores is what the
// next day finds. The steps are public so that the test can pass them as member pointers, and they
// work through a user pointer that on() sets.
class SchoolYear : public testing::Test {
protected:
    /// Launches the program on that day, does each piece of work from the Main Menu, and quits.
    template <class... Work>
    void on(Date today, Work... work) {
        SCOPED_TRACE(today.text());
        // The pointer is set before any step runs, and each step is followed by a return to the
        // Main Menu, because the keys of the next one are counted from there.
        const auto script = [&](User& atTheKeys) {
            user = &atTheKeys;
            ((std::invoke(work, this), backToMainMenu()), ...);
            // At the Main Menu "0" quits, so the program must have ended by the time the script
            // does.
            user->press("0");
            EXPECT_TRUE(user->isDone());
        };
        // A day builds on the data of those before it. After a failure the remaining days are
        // skipped, which leaves the first failure as the one to look at.
        if (!HasFailure()) {
            drive([&] { EXPECT_TRUE(launch(data.path(), [=] { return today; })); }, script);
        }
    }

public:
    // The settings come first because later steps rely on them: the district ID 12-34 appears in
    // the name of the task roster's file, and the code 1234015 of Cedar Elementary appears in it
    // as 12-34-015.
    void setUpTheDistrict() {
        user->press("4 5");
        user->fill("School District", "Millbrook");
        user->fill("District ID", "12-34");
        user->click("Return");

        user->press("4");
        for (const auto& [code, name] : {std::pair{"1234010", "Alder Elementary"},
                                         {"1234015", "Cedar Elementary"},
                                         {"1234020", "Birch Middle"},
                                         {"1234030", "Millbrook High"}}) {
            user->type(code);
            user->fill("School Name", name);
            user->click("Add");
        }
        user->click("Close");
    }

    // The roster is where the 300 students come from. All of them start with the status No, and
    // the later counts of statuses are measured against that.
    void importTheRoster() {
        importRoster(example("roster.txt"), 300,
                     "All 300 students were in roster.txt: the move will touch nobody.");
        EXPECT_EQ(census(&Student::school), (Counts{{"Alder Elementary", 88},
                                                    {"Cedar Elementary", 88},
                                                    {"Birch Middle", 66},
                                                    {"Millbrook High", 58}}));
        EXPECT_EQ(census(&Student::gtstatus), (Counts{{"No", 300}}));
    }

    void importReferrals() {
        user->press("3 5 1 Enter");
        user->chooseFile(example("academic-referrals.txt"));
        approveTheRows();
    }

    void importMusicAuditions() {
        user->press("3 4 3");
        user->chooseFile(example("artistic-music.txt"));
        approveTheRows();
        // One row of the auditions belongs to no student, and its list has to be closed before the
        // keys reach the menu again.
        closeTheNotFoundList(1);
    }

    void importAptitudeResults() {
        importResults({{"3 1 1 1 1", "cogat-export.txt", "10/20/2025", 2},
                       {"3 1 1 1 3", "cogat.txt", "10/20/2025", 2},
                       {"3 1 1 3 1", "ngat.txt", "10/20/2025", 2},
                       {"3 1 1 3 3", "ngat.csv", "10/20/2025", 2},
                       {"3 1 1 4 1", "nnat3.txt", "10/20/2025", 2},
                       {"3 1 1 5 1", "raven.txt", "10/20/2025", 4}});
        // The six files together move 40 students out of No: 6 + 8 + 26 = 40, and 300 - 40 = 260.
        EXPECT_EQ(census(&Student::gtstatus),
                  (Counts{{"GT-96", 6}, {"Met-A", 8}, {"PTA", 26}, {"No", 260}}));
    }

    void importAchievementResultsUpToStarReading() {
        importResults({{"3 1 2 2", "iowa-export.txt", "11/03/2025", 2},
                       {"3 1 2 5 5", "reading-and-math.txt", "11/03/2025", 2},
                       {"3 1 2 1 1 1", "iready-ela.csv", "09/08/2025"},
                       {"3 1 2 1 1 2", "iready-math.csv", "09/08/2025", 2},
                       {"3 1 2 4 1", "map.csv", "09/08/2025", 4},
                       {"3 1 2 5 1", "star-reading.csv", "09/08/2025"}});
        // Compared with the aptitude results alone, 9 more are GT-AB and 7 more are PTA, so No
        // falls by 16, from 260 to 244.
        EXPECT_EQ(census(&Student::gtstatus),
                  (Counts{{"GT-96", 6}, {"GT-AB", 9}, {"Met-A", 8}, {"PTA", 33}, {"No", 244}}));
    }

    // The STAR reading rows have waited overnight for their math file.
    void importTheRestAndTheAverages() {
        importResults({{"3 1 2 5 2", "star-math.csv", "09/08/2025", 4},
                       {"3 1 2 7 2", "sc-ready-2025.csv", "05/01/2025", 2},
                       {"3 1 3 1", "gpa.txt", "06/04/2025", 4}});
        // The state before the performance task is worked back from May: 7 of the 9 GT-AC and 4 of
        // the 7 GT-BC are still candidates, so PTA is 22 + 11 = 33. The total remains 300.
        Counts expected = statusesInMay;
        expected["GT-AC"] = 2;
        expected["GT-BC"] = 3;
        expected["PTA"] = 33;
        EXPECT_EQ(census(&Student::gtstatus), expected);
    }

    void exportTheTaskRoster() {
        user->press("3 7 T Enter");
        // The two files are offered one after the other, so they must be saved in this order.
        const std::string submitted = contentsOf(saveAsOffered("PTA2026-12-34.txt"));
        const Path letters = saveAsOffered("PerformanceTaskMailList.XLS");
        EXPECT_THAT(user->previewText(), AllOf(HasSubstr("16 (grade 2: 8, grade 3: 8)"),
                                               HasSubstr("17 (grade 4: 8, grade 5: 9)")));
        user->press("Esc Enter");

        // One line for each of the 33 students with the status PTA. The preview splits the same
        // number into 16 and 17, and the mailing list into 8 + 8 + 8 + 9.
        EXPECT_EQ(std::ranges::count(submitted, '\n'), 33);
        EXPECT_THAT(submitted, HasSubstr(R"(7003457125,"12-34-015","Cedar Elementary",100126,)"));
        EXPECT_EQ(countsOf(readWorkbook(letters), "grade"),
                  (Counts{{"2", 8}, {"3", 8}, {"4", 8}, {"5", 9}}));
    }

    // Wesley Alston, identified in the autumn, has moved away.
    void importARosterWithoutWesley() {
        Row lines = split(contentsOf(example("roster.txt")), '\n');
        // The tabs on both sides make the number match as a whole cell, so a longer number that
        // contains it does not lose its line.
        std::erase_if(lines, [](auto& line) { return line.find("\t100114\t") != line.npos; });
        importRoster(files.write("roster.txt", join(lines, "\n")), 299,
                     "1 of the 300 students was not in roster.txt: they are gifted and served, and "
                     "will be marked Yes-Moved at their schools.");
        EXPECT_EQ(user->line(), "1 gifted student was marked Yes-Moved.");
        // The message has to be gone before the step ends, since backToMainMenu expects an empty
        // line.
        user->press("0");
        EXPECT_EQ(census(&Student::gtserve),
                  (Counts{{"Yes", 22}, {"Yes-Moved", 1}, {"No-NextYear", 1}, {"N/A", 276}}));
    }

    // Eleven of the 33 pass. The screen's own answer is that their services begin next year.
    void importTheTaskResults() {
        importResults({{"3 1 3 2", "performance-task.csv", "03/02/2026", 2}});
        EXPECT_EQ(census(&Student::gtstatus), statusesInMay);
        // One student had this value already in February, and the eleven who pass make it 12.
        EXPECT_EQ(census(&Student::gtserve)["No-NextYear"], 12);
    }

    void lookUpAStudentWhoPassed() {
        // This student is one of those whose status changed with the task results, so the step
        // must come after them.
        user->press("1 Enter F");
        user->type("100124");
        user->press("Enter Esc");
        EXPECT_EQ(user->valueOf("Name (L,F)"), "Gupta");
        EXPECT_EQ(user->valueOf("Status"), "GT-AC");
        EXPECT_EQ(user->valueOf("Form A"), "2026");
        user->click("Close");
        user->click("Return");
    }

    void printTheGiftedRosterWithItsWorkbook() {
        user->press("2 1 1");
        user->pick("Category", "Gifted All");
        user->fill("Export to Excel File", "T");
        user->click("Continue");
        // The preview and the workbook come from one run and must agree: 35 rows here, and 14 + 12
        // + 9 = 35 by school below.
        EXPECT_THAT(user->previewRows(), SizeIs(35));
        EXPECT_THAT(user->previewFlaws(), IsEmpty());
        user->press("Esc");
        user->chooseFile(files / "gifted.xls");

        EXPECT_EQ(
            countsOf(readWorkbook(files / "gifted.xls"), "school"),
            (Counts{{"Alder Elementary", 14}, {"Cedar Elementary", 12}, {"Birch Middle", 9}}));
    }

    void printFormA() {
        user->press("2 3");
        user->fill("Reporter Name:", "Ruth Okafor");
        user->click("Continue");
        user->click("Continue");
        // The last figure of each row is the sum of the three before it, as in 65 + 49 + 70 = 184.
        EXPECT_THAT(user->pageText(), AllOf(HasSubstr("2026, from 07/01/2025 to 06/30/2026"),
                                            HasSubstr("Total screened | 65 | 49 | 70 | 184\n"),
                                            HasSubstr("Referred | 4 | 2 | 4 | 10\n"),
                                            HasSubstr("Newly identified | 14 | 10 | 11 | 35\n")));
        user->click("Next");
        // Of the 23 who are served, three are in grade 2, below the first row of this page.
        EXPECT_THAT(user->pageText(), HasSubstr("Total | 7 | 7 | 6 | 20\n"));
        user->click("Next");
        EXPECT_THAT(user->pageText(),
                    HasSubstr("Music | 3 | 0 | 5 | 8 | 3 | 0 | 5 | 8 | 2 | 0 | 4 | 6\n"));
        user->press("Esc Esc");
    }

    void exportAllData() {
        user->press("3 6 2");
        user->pick("Low Grade", "Below PK");
        user->click("Continue");
        // The path is kept for restoreTheCsvBackup, which runs on a later day.
        csvBackup = saveAsOffered("ZARNExport.CSV");
        user->press("Enter Alt+R");
    }

    void backUp() {
        user->press("4 1 1");
        // The name offered carries the day given to on(), June 12, 2026. The path is kept for the
        // restore and for the copy of the artistic data.
        backup = saveAsOffered("BK20260612.dbf");
        EXPECT_EQ(countsOf(readTableFile(backup), "GTSTATUS"), statusesInMay);
    }

    // The 14 seniors go, six candidates outgrow the task, and the averages are now too old.
    void closeTheYear() {
        user->press("4 3 Y Enter");
        // The file saved on the way holds the students as they were before the year was closed, so
        // its counts are still those of May.
        EXPECT_EQ(countsOf(readTableFile(saveAsOffered("YE-2026.dbf")), "GTSTATUS"), statusesInMay);

        // The six of Met-C become three more in Met-A and three more in Met-B, from 2 to 5 each.
        // PTA loses six, 22 to 16, and No ends at 232 - 14 + 6 = 224. The new total is 286, which
        // is 300 less the 14 seniors.
        Counts expected = statusesInMay;
        expected.erase("Met-C");
        expected["Met-A"] = expected["Met-B"] = 5;
        expected["PTA"] = 16;
        expected["No"] = 224;
        EXPECT_EQ(census(&Student::gtstatus), expected);
        EXPECT_EQ(census(&Student::gtserve),
                  (Counts{{"Yes", 34}, {"No-LeftDist", 1}, {"N/A", 251}}));
        EXPECT_EQ(census(&Student::school)["Left District"], 1);
        EXPECT_EQ(census(&Student::grade)["3"], 40);
    }

    // Needs backUp to have run, which sets the path. It undoes the effect of closeTheYear on the
    // students.
    void restoreTheBackup() {
        user->press("4 1 2");
        user->chooseFile(backup);
        approveTheRows();
    }

    void restoreTheCsvBackup() {
        user->press("4 1 3");
        user->chooseFile(csvBackup);
    }

    // The backup holds what the students hold already, and so the copy changes nobody.
    void copyTheArtsFromTheBackup() {
        user->press("3 4 5");
        user->chooseFile(backup);
        EXPECT_EQ(user->line(), "BK20260612.dbf would change no student's artistic data: nothing "
                                "was changed.");
        // Leaves the screen with its message, which would otherwise fail the check for an empty
        // line in backToMainMenu.
        user->press("0 0");
    }

    // A restore brings back the students, and nothing else.
    void findTheYearStillClosed() {
        // Closing the year moved the reporting year from 2026 to 2027, and the restore in the step
        // before must not have moved it back.
        EXPECT_THAT(user->text(), HasSubstr("Form A Reporting Year: 2027"));
        user->press("4 8");
        const std::vector<Row> log = user->gridRows();
        ASSERT_THAT(log, SizeIs(15));
        EXPECT_THAT(log.front(),
                    ElementsAre("CogAT", "10/20/2025", "09/05/2025", "11/17/2025", "StID"));
        EXPECT_THAT(log.back(), Contains("EOY 2026"));
        user->press("Esc");
    }

protected:
    /// By name, and without the record numbers, which a restore gives out anew.
    std::vector<Student> students() const {
        // Read straight from the data folder through a Store of its own, not through the screens,
        // so it also works between two days, when no program is running. The order by name makes
        // two lists comparable although their record numbers differ.
        std::vector<Student> all;
        Store(data.path()).gtdata.forEach({.order = Order::names}, [&](const Student& each) {
            all.emplace_back(each).id = {};
        });
        return all;
    }

private:
    // Counts the students by the text of one field. The field's type must offer str(), and an
    // empty field is counted under the empty string.
    template <class Member>
    Counts census(Member Student::*field) const {
        Counts counts;
        for (const Student& student : students()) {
            ++counts[(student.*field).str()];
        }
        return counts;
    }

    // Presses "0" until the Main Menu shows its "0. Quit", and never beyond, since one more would
    // end the program. At most six presses are made, after which it fails and names the window it
    // was left in. A message still on the line fails the step that left it.
    void backToMainMenu() {
        EXPECT_THAT(user->line(), IsEmpty());
        for (int depth = 0; user->text().find("0. Quit") == std::string::npos; ++depth) {
            ASSERT_LT(depth, 6) << "Left in \"" << user->title() << '"';
            user->press("0");
        }
    }

    // Closes the view of the rows that were read and answers the question that follows with T.
    void approveTheRows() { user->press("Esc T Enter"); }

    void closeTheNotFoundList(std::size_t rows) {
        EXPECT_THAT(user->previewRows(), SizeIs(rows));
        user->press("Esc");
    }

    /// Says of the move what `count` says.
    void importRoster(const Path& file, std::size_t rows, const std::string& count) {
        user->press("3 2 Enter");
        user->chooseFile(file);
        EXPECT_THAT(user->gridRows(), SizeIs(rows));
        approveTheRows();
        EXPECT_EQ(user->title(), "Move Students to Left District");
        EXPECT_THAT(user->text(), HasSubstr(count));
        user->click("OK");
    }

    // Every file starts from the Main Menu and returns to it, because the keys of each entry are a
    // path from there. The files are taken in the order given.
    void importResults(const std::vector<ResultFile>& results) {
        for (const ResultFile& file : results) {
            SCOPED_TRACE(file.name);
            user->press(file.keys);
            user->type(file.tested);
            user->click("OK");
            user->chooseFile(example(file.name));
            approveTheRows();
            if (file.strangers) {
                closeTheNotFoundList(*file.strangers);
            }
            backToMainMenu();
        }
    }

    // Checks the name the program proposes and then saves under it in the test's own folder.
    // Returns the path, so the caller can read the file back.
    Path saveAsOffered(const std::string& name) {
        EXPECT_EQ(user->offeredFile(), name);
        user->chooseFile(files / name);
        return files / name;
    }

    // Both folders live as long as the test, across all launches. The program's data is kept apart
    // from the files it imports and exports.
    TemporaryFolder data;
    TemporaryFolder files;
    Path backup;
    Path csvBackup;
    // Null until the first day begins, and good only within the script of the current one. Nothing
    // that uses it may be called between two days, which is why students() does without it.
    User* user = nullptr;
};

// The order of the days is part of the test, since each step expects the counts that those before
// it left behind. Two of the comparisons cover every field of every student but the record number:
// after the restore, and after the two ways of reading the data back.
TEST_F(SchoolYear, FromAnEmptyFolderToTheEndOfYearAndBack) {
    using Year = SchoolYear;
    on({2025, 8, 18}, &Year::setUpTheDistrict, &Year::importTheRoster);
    on({2025, 10, 24}, &Year::importReferrals, &Year::importMusicAuditions);
    on({2025, 11, 17}, &Year::importAptitudeResults,
       &Year::importAchievementResultsUpToStarReading);
    on({2025, 11, 18}, &Year::importTheRestAndTheAverages);
    on({2026, 1, 12}, &Year::exportTheTaskRoster);
    on({2026, 2, 9}, &Year::importARosterWithoutWesley);
    on({2026, 4, 27}, &Year::importTheTaskResults, &Year::lookUpAStudentWhoPassed);
    on({2026, 5, 18}, &Year::printTheGiftedRosterWithItsWorkbook, &Year::printFormA);

    // Taken before the year is closed, as the state that both restores must bring back.
    const std::vector<Student> inJune = students();
    on({2026, 6, 12}, &Year::exportAllData, &Year::backUp, &Year::closeTheYear);
    on({2026, 6, 15}, &Year::restoreTheBackup, &Year::findTheYearStillClosed);
    EXPECT_TRUE(students() == inJune);
    // The export of all data and the artistic copy of the backup, read back by each field's
    // reader, give back the same students.
    on({2026, 6, 16}, &Year::restoreTheCsvBackup, &Year::copyTheArtsFromTheBackup);
    EXPECT_TRUE(students() == inJune);
}

} // namespace
} // namespace zarn

/*
 * Checks the closing of a school year, both by calling closeSchoolYear directly and by playing a
 * user's keys through the eoy screen. Students are added first, the year is closed, and the store
 * is then read back and compared with the expected records. The year lives in two places, the
 * district record and the values in memory, and both must move together. Several checks rely on
 * students coming back in the order they were added, with IDs counted from 1.
 */
#include "maintenance/end_of_year.h"
#include "maintenance/restore.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class EndOfYear : public ScreenTest {
protected:
    // Last name and school code are set here over whatever the caller gives, so each student
    // starts at 12-34-010 and a change of school shows.
    RecordId addLee(Student student) {
        student.lname = "Lee";
        student.sch_code = "12-34-010";
        return add(student);
    }

    void close() { closeSchoolYear(store, values, file); }

    // The log must be empty too, so this fits only a test in which no run has succeeded and no
    // entry was planted.
    void expectYearStillOpen(const std::vector<Student>& before) {
        EXPECT_EQ(everyone(), before);
        EXPECT_EQ(store.district()->aform, 2026);
        EXPECT_EQ(values.aform, 2026);
        EXPECT_TRUE(store.testadd.all().empty());
    }

    Path file = folder / "YE.dbf";
};

TEST_F(EndOfYear, RaisesEveryGradeOnceAndDeletesTheGraduates) {
    // An empty grade counts as 0 and becomes 1, and 09 becomes 10 without its zero. 11 must stop
    // at 12 and stay undeleted, which shows that nobody is raised and then graduated in one run.
    // 99 stays as it is.
    for (const char* grade : {"-1", "", "1", "10", "09", "11", "12", "99"}) {
        addLee({.grade = grade});
    }
    close();
    Row grades;
    for (const Student& student : everyone()) {
        grades.push_back(student.grade.str() + (student.deleted ? " " + student.del_d.text() : ""));
    }
    EXPECT_EQ(grades, (Row{"0", "1", "2", "11", "10", "12", "12 03/15/2026", "99"}));
}

// A next school that is no school of the list leaves the student at his own.
TEST_F(EndOfYear, SettlesServingStrengthAndSchool) {
    // Next school 20 becomes 12-34-020 by way of the district number, but Yes-Moved wins over it
    // and leads to Left District. With a leading blank, " 20" matches no school.
    const std::vector<Row> cases{
        // serving and next school before; serving, school code and school after
        {"Yes-Moved", "20", "No-LeftDist", "00-00-000", "Left District"},
        {"Yes-Rmvd-Adm", "", "No-Admin", "12-34-010", "Alder Elementary"},
        {"Yes-Rmvd-S/P", " 20", "No-Stu/Par", "12-34-010", "Alder Elementary"},
        {"No-NextYear", "20", "Yes", "12-34-020", "Birch Middle"},
        {"No-APStudent", "1234", "Yes", "12-34-010", "Alder Elementary"},
        {"No-NextYear", "15", "Yes", "12-34-010", "Alder Elementary"},
        {"No-Other", "", "No-Other", "12-34-010", "Alder Elementary"},
    };
    for (const Row& each : cases) {
        addLee({.nschcode = each[1], .gtstatus = "GT-96", .gtserve = each[0], .gtmodel = "E ELA"});
    }
    close();
    for (const Student& s : everyone()) {
        // IDs follow the order of adding, so student 1 belongs to case 0.
        const Row& each = cases.at(s.id - 1);
        EXPECT_EQ(
            (Row{each[0], s.nschcode.str(), s.gtserve.str(), s.sch_code.str(), s.school.str()}),
            each);
        // The strength goes back to B whether or not the student is still served.
        EXPECT_EQ(s.gtmodel, "B");
    }
}

TEST_F(EndOfYear, WithoutADistrictNumberNobodyChangesSchool) {
    // The same next school, 20, moves a student in the test above; without the number no full
    // school code can be formed from it.
    values.disnum = unsetDistrictNumber;
    const RecordId id = addLee({.nschcode = "20"});
    close();
    EXPECT_EQ(fetch(id).sch_code, "12-34-010");
}

TEST_F(EndOfYear, KeepsTheOldYearInItsFileAndOpensTheNext) {
    // Already deleted before the run, so she is removed for good, while this run's graduates stay
    // on as deleted records.
    add({.deleted = true, .lname = "Gone"});
    const RecordId id =
        addLee({.grade = "3",
                .aptitude = {{{.name = "CogAT", .composite = "99", .grade = "3", .date = today}}}});
    run(eoy, [&](User& user) {
        user.press("y Enter");
        // The offered name carries the year being closed, not the one being opened.
        EXPECT_EQ(user.offeredFile(), "YE-2026.dbf");
        user.chooseFile(file);
        EXPECT_EQ(user.line(), "");
    });
    EXPECT_EQ(everyone().size(), 1U);
    // The student's own year stays at 2026 while the district moves on.
    EXPECT_EQ(fetch(id).aform, 2026);
    EXPECT_EQ(store.district()->aform, 2027);
    EXPECT_EQ(values.aform, 2027);
    EXPECT_THAT(store.testadd.all(),
                ElementsAre(LoggedImport{"EOY 2026", today, today, today, "2026"}));
    // The backup is written from the records before they are raised, so it shows grade 3.
    EXPECT_THAT(listBackup(store, file, today),
                ElementsAre(testing::Field(&BackedUpStudent::grade, "3")));
}

TEST_F(EndOfYear, ASecondRunInOneSchoolYearTakesASecondAnswer) {
    const RecordId id = addLee({.grade = "3"});
    // An entry from the school year before must not count as a run in this one.
    store.testadd.append(
        {.testname = "EOY 2025", .importdate = {2025, 6, 10}, .howmatched = "2025"});
    run(eoy, [&](User& user) {
        EXPECT_THAT(user.text(), Not(HasSubstr("already ran")));
        user.press("y Enter");
        user.chooseFile(file); // last year's run asks nothing more
    });
    const std::vector<Student> once = everyone();
    const std::string ran =
        "End of Year already ran on 03/15/2026, and closed the Form A year 2026.";
    // The second question starts on N, so a bare Enter declines just as Esc and n do.
    for (const char* keeps : {"Esc", "Enter", "n Enter"}) {
        run(eoy, [&](User& user) {
            EXPECT_THAT(user.text(), HasSubstr(ran));
            user.press("y Enter");
            EXPECT_THAT(user.text(), HasSubstr(ran));
            EXPECT_EQ(user.valueOf("Run End of Year a second time (Y/N)"), "N");
            user.press(keeps);
            EXPECT_TRUE(user.isDone());
        });
        EXPECT_EQ(everyone(), once) << keeps;
        EXPECT_EQ(store.district()->aform, 2027);
    }
    run(eoy, [&](User& user) {
        user.press("y Enter y Enter");
        EXPECT_EQ(user.offeredFile(), "YE-2027.dbf");
        // A separate file, so the first run's backup is not written over.
        user.chooseFile(folder / "YE-2027.dbf");
    });
    // Two closings raise the grade twice, from 3 to 4 to 5.
    EXPECT_EQ(fetch(id).grade, "5");
    EXPECT_EQ(store.district()->aform, 2028);
    EXPECT_EQ(store.testadd.all().size(), 3U);
}

TEST_F(EndOfYear, IsAllOrNothing) {
    // A deleted student is included so that a removal left standing after a failure would show in
    // the comparison.
    add({.deleted = true, .lname = "Gone"});
    addLee({.grade = "3"});
    const std::vector<Student> before = everyone();

    for (const char* keys : {"Enter", "x Enter", "y Esc"}) {
        run(eoy, [&](User& user) {
            user.press(keys);
            EXPECT_TRUE(user.isDone());
        });
    }
    run(eoy, [&](User& user) {
        // Here the question is answered with yes and the run is given up at the choice of file.
        user.press("y Enter Esc");
        EXPECT_THAT(user.line(), HasSubstr("End of Year was not run"));
    });
    EXPECT_THAT(failureOf([&] { closeSchoolYear(store, values, folder / "none/YE.dbf"); }),
                HasSubstr("End of Year was not run"));
    expectYearStillOpen(before);

    // Failing this late means that the changes made before it have to be undone, including the
    // year held in memory.
    makeFail("INSERT ON district"); // the last step of all
    EXPECT_THAT(failureOf([&] { close(); }), HasSubstr("Nothing was changed."));
    expectYearStillOpen(before);
}

} // namespace
} // namespace zarn

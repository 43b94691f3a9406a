#include "exchange/export_layouts.h"
#include "maintenance/maintenance_menu.h"
#include "maintenance/restore.h"
#include "maintenance/student_file.h"
#include "support/file_size_limit.h"
#include "support/other_readers.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

class Backup : public ScreenTest {
protected:
    void addFullRecords() {
        for (const int seed : {500, 1}) {
            Student student = studentWithEveryField(seed);
            student.grade = "12"; // one that the export's range can take in
            add(student);
        }
        add({.lname = "Ash", .gtmodel = "  None"});
        add({});
    }

    Path backUp() const {
        writeStudentFile(store, StudentFile::Backup, folder / "backup.dbf", today);
        return folder / "backup.dbf";
    }

    Path exportCsv() const {
        exportStudents(store, {.glchoice = 1}, csvLayout(), folder / "all.csv");
        return folder / "all.csv";
    }

    // A restored record has a new place in its table.
    std::vector<Student> records() const {
        std::vector<Student> students = everyone();
        for (Student& student : students) {
            student.id = 0;
        }
        return students;
    }

    void replaceByNewcomer() {
        store.gtdata.replaceAll([&] { add({.psid = 7, .lname = "Newcomer"}); });
    }
};

TEST_F(Backup, RestoreGivesBackEveryFieldAndMark) {
    addFullRecords();
    store.gtdata.change(2, [&](Student& student) { student.markDeleted(today); });
    const std::vector<Student> before = records();
    const Path file = backUp();
    replaceByNewcomer();
    restoreBackup(store, file);
    EXPECT_THAT(records(), UnorderedElementsAreArray(before));
    EXPECT_TRUE(store.gtdata.find(Key::PowerSchoolId, before[0].psid));
}

TEST_F(Backup, CsvRestoreGivesBackEveryField) {
    addFullRecords();
    const std::vector<Student> before = records();
    const Path file = exportCsv();
    replaceByNewcomer();
    restoreCsv(store, file);
    EXPECT_THAT(records(), UnorderedElementsAreArray(before));
}

TEST_F(Backup, EachTagOfTheIndexFollowsTheOrderOfItsName) {
    add({.psid = 30, .stateid = 2, .lname = "lee", .grade = "10", .sch_code = "12-34-020"});
    add({.psid = 4, .stateid = 9, .lname = "Ash", .grade = "2", .sch_code = "12-34-020"});
    add({.psid = 200, .stateid = 1, .lname = "Moss", .grade = "-1", .sch_code = "12-34-010"});
    const Path index = backUp().replace_extension(".cdx");

    // The file's records are in name order: Ash, lee, Moss.
    for (const auto& [tag, expected] :
         std::vector<std::pair<std::string, std::string>>{{"NAMES", "123"},
                                                          {"SCHGRD", "321"},
                                                          {"SCHNAME", "312"},
                                                          {"GRDNAME", "312"},
                                                          {"SCH_CODE", "312"},
                                                          {"PSID", "123"},
                                                          {"STATEID", "321"}}) {
        std::string order;
        for (const std::string& entry : readIndexTag(index, tag, tag.ends_with("ID"))) {
            order += entry.back();
        }
        EXPECT_EQ(order, expected) << tag;
    }
}

TEST_F(Backup, AnotherWritersFileRestoresByName) {
    const Path file = folder / "other.dbf";
    writeForeignTableFile(
        file, {"DOB D 8", "NOTES M 10", "LNAME C 60", "HOBBY C 5", "PSID N 6 0"},
        {{"20160531", "a memo", "Muñoz", "chess", "1001"}, {"", "", "Lee", "", "17", "*"}});
    restoreBackup(store, file);
    EXPECT_THAT(records(),
                ElementsAre(Student{.psid = 1001, .lname = "Muñoz", .dob = {2016, 5, 31}},
                            Student{.deleted = true, .psid = 17, .lname = "Lee"}));
}

TEST_F(Backup, ARefusedFileLeavesEveryStudent) {
    addFullRecords();
    const std::string backup = contentsOf(backUp());
    const std::string csv = contentsOf(exportCsv());
    const std::string titles = csv.substr(0, csv.find('\n') + 1);
    writeForeignTableFile(folder / "other.dbf", {"HOBBY C 5"}, {{"chess"}});
    replaceByNewcomer();
    const std::vector<Student> before = everyone();

    const struct {
        void (*restore)(Store&, const Path&);
        std::string bytes;
        std::string line;
    } cases[] = {
        {restoreBackup, csv, "is not a table file"},
        {restoreBackup, backup.substr(0, backup.size() - 50), "is incomplete"},
        {restoreBackup, contentsOf(folder / "other.dbf"), "none of the student fields"},
        {restoreCsv, "stateid,psid" + csv.substr(12), "first line is not the field names"},
        {restoreCsv, csv.substr(titles.size()), "first line is not the field names"},
        {restoreCsv, csv + "1,2,\"Lee\"\r\n", "line 6: a student has 211 values"},
        {restoreCsv, csv + std::string(211, ','), "this row has 212"},
        {restoreCsv, titles, "holds no students"},
        {restoreCsv, "", "holds no students"},
    };
    for (const auto& each : cases) {
        const Path file = folder.write("chosen", each.bytes);
        EXPECT_THAT(failureOf([&] { each.restore(store, file); }), HasSubstr(each.line));
        EXPECT_EQ(everyone(), before) << each.line;
        EXPECT_TRUE(store.gtdata.find(Key::PowerSchoolId, 7)) << each.line;
    }
}

TEST_F(Backup, OneThatFailsHalfWayLeavesTheEarlierFile) {
    const std::string earlier = contentsOf(backUp());
    addFullRecords();
    const FileSizeLimit fullDisk(earlier.size() + 4000);
    EXPECT_THAT(failureOf([&] { backUp(); }), HasSubstr("backup.dbf could not be written"));
    EXPECT_EQ(contentsOf(folder / "backup.dbf"), earlier);
}

TEST_F(Backup, TheMenuRestoresOnlyAfterItsReviewAndAYes) {
    add({.stateid = 2, .lname = "Young", .fname = "Al", .grade = "3", .l_update = {2025, 8, 1}});
    add({.deleted = true, .stateid = 1, .lname = "ash", .gender = "F"});
    run(mantmenu, [&](User& user) {
        user.press("1 1");
        EXPECT_EQ(user.offeredFile(), "BK20260315.dbf");
        user.chooseFile(folder / "mine");
        replaceByNewcomer();
        user.press("2 Esc 3 Esc");
        for (const char* answer : {"Enter", "y Enter"}) {
            EXPECT_EQ(everyone().size(), 1U);
            user.press("2");
            user.chooseFile(folder / "mine.dbf");
            EXPECT_THAT(user.gridRows(),
                        ElementsAre(Row{"1", "ash", "", "", "F", ""},
                                    Row{"2", "Young", "Al", "3", "", "08/01/2025"}));
            user.press("Ctrl+W");
            user.press(answer);
            EXPECT_EQ(user.line(), "");
        }
    });
    EXPECT_EQ(everyone().size(), 2U);
}

TEST_F(Backup, TheViewCopyIsOfTodayAndLeavesOutTheDeleted) {
    add({.lname = "Lee", .l_update = {2020, 1, 1}});
    add({.deleted = true, .lname = "Gone"});
    const std::vector<Student> before = everyone();
    run(mantmenu, [&](User& user) {
        user.press("9");
        EXPECT_EQ(user.offeredFile(), "VZARN.dbf");
        user.press("Enter");
    });
    EXPECT_EQ(everyone(), before);
    restoreBackup(store, folder / "VZARN.dbf");
    EXPECT_THAT(records(), ElementsAre(Student{.lname = "Lee", .l_update = today}));
}

} // namespace
} // namespace zarn

/*
 * Drives backups, CSV exports and restores from end to end, both by direct calls and through the
 * maintenance menu. The usual path is to add students, copy them, write a file, put one newcomer
 * in their place, restore, and compare. Refusal tests spoil the file or the students first, then
 * expect a message that says what is wrong and a store left as it was. The fixtures build on one
 * another: the base one writes the files, one derived from it rewrites single CSV cells, and
 * another makes two students break a rule of the record.
 */
#include "exchange/export_layouts.h"
#include "maintenance/maintenance_menu.h"
#include "maintenance/restore.h"
#include "maintenance/student_file.h"
#include "records/code_tables.h"
#include "support/file_size_limit.h"
#include "support/other_readers.h"
#include "support/screen_fixture.h"

namespace zarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

// What a field's reader takes, for each kind of field, at the seed's turn.
std::string readableValue(const StudentField& field, int seed) {
    // Cut or padded with 7s to exactly the field's width: seed 42 in a field of width 5 gives
    // "42777", seed 500 in a field of width 2 gives "50".
    const std::string digits = std::to_string(seed).append(field.width, '7').substr(0, field.width);
    // Code and Strength take the last of these items, so a field of either kind must name a table
    // that has at least one.
    const Row items = field.kind.table.empty() ? Row{} : shippedItems(field.kind.table);
    switch (field.kind.holds) {
    case Holds::Grade:
        // The remainders hold each number inside a range that the reader takes, here 1 to 12 and
        // below 1 to 98: seed 500 gives grade 9 and percentile 11.
        return std::to_string(seed % 12 + 1);
    case Holds::Percentile:
    case Holds::AchievementScore:
        return std::to_string(seed % 98 + 1);
    case Holds::TaskScore:
        return std::to_string(seed % 1000);
    case Holds::Gpa:
        // Adding 10 keeps two decimals, so the average runs from 3.10 to 3.99; seed 500 gives
        // 3.60.
        return "3." + std::to_string(seed % 90 + 10);
    case Holds::Year:
        return std::to_string(2000 + seed % 27);
    case Holds::SchoolCode:
        return seed % 2 == 0 ? "12-34-010" : "00-00-000";
    case Holds::SchoolNumber:
        return "020";
    case Holds::Code:
    case Holds::Strength:
        return items.back();
    case Holds::Capitals:
        return std::string("A7B").substr(0, field.width);
    case Holds::Phone:
        // The offset of 100 keeps this part at three digits whatever the seed, as 1000 keeps the
        // ZIP suffix at four.
        return "(803) 555-0" + std::to_string(100 + seed % 900);
    case Holds::UsState:
        return "SC";
    case Holds::Zip:
        return "29201-" + std::to_string(1000 + seed % 9000);
    case Holds::Email:
        return "family" + std::to_string(seed) + "@example.org";
    case Holds::Suffix:
        return "Jr";
    case Holds::Id:
    case Holds::Count:
        return digits;
    case Holds::Text:
    case Holds::Date:
    case Holds::Logical:
        // The empty result tells the caller to leave these fields with the value they already
        // have.
        break;
    }
    return {};
}

// The record's rules hold of every student that a restore gives back: his school is on the list,
// and no date of his lies after today.
Student keptToTheRules(Student student, Date today) {
    // Works on its own copy of the student, so the one passed in keeps his dates and school. A
    // date of today or earlier stays as it is.
    for (const StudentField& field : studentFields()) {
        if (field.type == FieldType::Date && std::get<Date>(field.get(student)) > today) {
            field.set(student, today);
        }
    }
    // Only the code for having left the district passes unchanged; any other is replaced by a
    // school that the list holds.
    if (student.sch_code != leftDistrictCode) {
        student.sch_code = "12-34-010";
    }
    return student;
}

// A student with a value in every field that the field's reader takes, every text at full width.
Student studentWithEveryReadableField(int seed, Date today) {
    // Gives the fields without a readable value their content; the loop then overwrites the
    // others.
    Student student = studentWithEveryField(seed);
    for (const StudentField& field : studentFields()) {
        // The seed moves on by one at each field, used or not, so neighbours mostly get different
        // values and one restored into the wrong column shows up in the comparison.
        if (const std::string value = readableValue(field, ++seed); !value.empty()) {
            field.set(student, toValue(value, field.type));
        }
    }
    // Has to come after the loop, which sets school codes itself.
    return keptToTheRules(student, today);
}

// Shared steps of the tests: filling the store, writing its students to a file, and replacing them
// so that a later restore has something to undo.
class Backup : public ScreenTest {
protected:
    // Every field full, by values that its reader takes, and those that only a record holds.
    void addFullRecords() {
        // The seeds lie far apart so that the two students differ in their IDs and in most other
        // fields, and a mix-up between records is noticed.
        for (const int seed : {500, 1}) {
            add(studentWithEveryReadableField(seed, today));
        }
        // Leading spaces and zeros must come back exactly as they are, not trimmed or turned into
        // numbers. He and the blank student added last both lack a PowerSchool ID, and the
        // restores still take them: a missing ID doesn't count as a repeated one.
        Student held{.lname = "  Ash", .gtmodel = "  None"};
        held.aptitude[0] = {.name = " CogAT", .composite = "0", .verbal = "00"};
        held.achievement[0] = {.name = "SCReady", .reading = "0", .math = "0732"};
        held.ptp.verbal = "0";
        held.pd_gr = "0";
        held.dcgpa = "0.00";
        add(held);
        add({.psid = 2, .gtmodel = "E ELA"});
        add({});
    }

    Path backUp() const {
        // Each call writes over the same backup.dbf, so a test that needs an earlier backup later
        // must copy its bytes first.
        writeStudentFile(store, StudentFile::Backup, folder / "backup.dbf", today);
        return folder / "backup.dbf";
    }

    Path exportCsv() const {
        // Like the backup, this goes to one fixed name, and the next export replaces it.
        exportStudents(store, {.glchoice = 1}, csvLayout(), folder / "all.csv");
        return folder / "all.csv";
    }

    // A restored record has a new place in its table.
    std::vector<Student> records() const {
        // The place is cleared in the copies only. Without that, equal students would compare as
        // different after a restore.
        std::vector<Student> students = everyone();
        for (Student& student : students) {
            student.id = 0;
        }
        return students;
    }

    void replaceByNewcomer() {
        // Leaves exactly one student, with PowerSchool ID 7. A restore that did nothing would
        // leave him there and fail the comparison, and after a refusal he is the one who must
        // still be found.
        store.gtdata.replaceAll([&] { add({.psid = 7, .lname = "Newcomer"}); });
    }
};

TEST_F(Backup, RestoreGivesBackEveryFieldAndMark) {
    addFullRecords();
    // What no reader takes, as a record of ours may still hold.
    add(keptToTheRules(studentWithEveryField(7), today));
    // One student is marked deleted, so the test also covers the mark and not just the fields.
    store.gtdata.change(2, [&](Student& student) { student.markDeleted(today); });
    const std::vector<Student> before = records();
    const Path file = backUp();
    replaceByNewcomer();
    restoreBackup(store, file, today);
    EXPECT_THAT(records(), UnorderedElementsAreArray(before));
    // Finding a student by his key shows that lookups work on the restored table, beyond its
    // students being listed.
    EXPECT_TRUE(store.gtdata.find(Key::PowerSchoolId, before[0].psid));
}

TEST_F(Backup, CsvRestoreGivesBackEveryField) {
    addFullRecords();
    // The students here hold only what a reader takes, or what addFullRecords adds as held by a
    // record. The one from studentWithEveryField that the backup test adds is left out.
    const std::vector<Student> before = records();
    const Path file = exportCsv();
    replaceByNewcomer();
    restoreCsv(store, file, today);
    EXPECT_THAT(records(), UnorderedElementsAreArray(before));
}

// The export of all data as a spreadsheet saves it again: without the quotes around its texts, and
// with the cells given by line and column as the spreadsheet rewrote them.
class ResavedExport : public Backup {
protected:
    ResavedExport() {
        // His fields are chosen for what a spreadsheet does to them: a ZIP with a leading zero, a
        // score with one, IDs, a date and a logical value.
        Student abbott{.psid = 100024, .stateid = 7008088063, .lname = "Abbott", .fname = "Gavin"};
        abbott.grade = "7";
        abbott.sch_code = "12-34-020";
        abbott.dob = {2012, 2, 5};
        abbott.zip = "02901";
        abbott.refrd = true;
        abbott.aptitude[0] = {
            .name = "CogAT", .composite = "6", .grade = "6", .date = {2025, 10, 20}};
        abbott.achievement[0] = {.name = "SCReady", .reading = "0732", .math = "650"};
        abbott.achievement[1] = {.name = "MAP", .reading = "98", .math = "97"};
        abbott.gtserve = "Yes";
        add(abbott);
        add({.psid = 100025, .lname = "Acosta", .grade = "2", .dob = {2017, 11, 30}});
        add({.psid = 100026, .lname = "Adams", .grade = "K"});
        // Taken before any cell is rewritten, as the result that a restore of the resaved file has
        // to match.
        exported = records();
    }

    Path resaved(const std::vector<std::tuple<std::size_t, std::string, std::string>>& cells) {
        // Exports the store anew at each call, so the edits of one call never carry over to the
        // next.
        Row lines = split(contentsOf(exportCsv()), '\n');
        // The export ends with a line break, which leaves an empty piece after the last line.
        lines.pop_back();
        std::vector<Row> table;
        for (std::string& line : lines) {
            line.pop_back(); // its carriage return
            // With the quotes gone, splitting at commas is right only while no value of these
            // students holds a comma.
            std::erase(line, '"');
            table.push_back(split(line, ','));
        }
        for (const auto& [line, name, text] : cells) {
            const auto column = std::ranges::find(table[0], name) - table[0].begin();
            table.at(line - 1).at(column) = text;
        }
        std::string text;
        for (const Row& row : table) {
            text += join(row, ",") + "\r\n";
        }
        return folder.write("resaved.csv", text);
    }

    std::vector<Student> exported;
};

TEST_F(ResavedExport, ReadsEachCellAsItsFieldReadsItEverywhere) {
    // Lines 2 to 4 are Abbott, Acosta and Adams.
    restoreCsv(store,
               resaved({{2, "psid", "100024.0"},
                        {2, "stateid", "7008088063.0"},
                        {2, "grade", "7th"},
                        {3, "grade", "2nd"},
                        {4, "grade", "Kindergarten"},
                        {2, "dob", "2012-02-05"},
                        {3, "dob", "11/30/17"},
                        {2, "zip", "2901"},
                        {2, "refrd", "TRUE"},
                        {2, "da01c", "6.0"},
                        {2, "da01g", "6.0"},
                        {2, "db02m", "97.0"},
                        {2, "gtserve", "yes"}}),
               today);
    // Each rewritten cell must come back as the original value: "7th" as 7, "2901" as 02901, "6.0"
    // as 6, and 11/30/17 as a date in 2017.
    EXPECT_EQ(records(), exported);
}

// Each case spoils one cell. The message has to name the line, the student, the column and the
// reason, and the store must stay the same. The student is named by what can be read of him:
// Acosta has no first name, and Abbott loses his when that is the refused cell. Scores are held
// against the test they belong to: 98 is refused for SCReady, and 732 for MAP, although Abbott's
// other test has such scores.
TEST_F(ResavedExport, ACellThatCantBeReadRefusesTheWholeRestore) {
    const std::vector<Student> before = everyone();
    const struct {
        std::size_t line;
        std::string column;
        std::string cell;
        std::string refusal;
    } cases[] = {
        {2, "psid", "1.00024E+05",
         R"(line 2 (Gavin Abbott): Not an ID in column psid: "1.00024E+05" (an ID is digits )"
         R"(alone, up to 12).)"},
        {3, "stateid", "70080880631", "line 3 (Acosta): Not an ID in column stateid"},
        {2, "dob", "2/30/2012",
         R"(line 2 (Gavin Abbott): Not a date in column dob: "2/30/2012" (a date is written )"
         R"(as 10/20/2025).)"},
        {4, "grade", "13th", R"(line 4 (Adams): Not a grade in column grade: "13th")"},
        {2, "da01c", "6.5", "line 2 (Gavin Abbott): Not a score in column da01c"},
        {2, "db01er", "98",
         R"(line 2 (Gavin Abbott): Out of range in column db01er: "98" (SCReady is scored in )"},
        {2, "db02m", "732", "line 2 (Gavin Abbott): Out of range in column db02m"},
        {3, "gtstatus", "Gifted",
         R"(line 3 (Acosta): Not a code of Status in column gtstatus: "Gifted" (it is one of No,)"},
        {2, "sch_code", "12-34-099",
         "line 2 (Gavin Abbott): Not a school of the district in column sch_code"},
        {2, "fname", std::string(26, 'x'),
         "line 2 (Abbott): Too long for its field in column fname"},
        {4, "refrd", "maybe", "line 4 (Adams): Not T or F in column refrd"},
    };
    for (const auto& each : cases) {
        // Relies on the case before having changed nothing, since the file is made from the
        // students now in the store.
        const Path file = resaved({{each.line, each.column, each.cell}});
        EXPECT_THAT(
            failureOf([&] { restoreCsv(store, file, today); }),
            AllOf(StartsWith("resaved.csv, " + each.refusal), EndsWith("Nothing was changed.")))
            << each.cell;
        EXPECT_EQ(everyone(), before) << each.cell;
    }

    // Saved with the day first, Abbott's birth date would read as May 2; Acosta's reads only day
    // first, which tells how the column was saved, and so neither is stored.
    const Path dayFirst = resaved({{2, "dob", "05/02/2012"}, {3, "dob", "30/11/2017"}});
    EXPECT_EQ(failureOf([&] { restoreCsv(store, dayFirst, today); }),
              R"(resaved.csv, line 3 (Acosta): Written day first in column dob: "30/11/2017", )"
              "and no month is 30, so any date of the file may have its day and month swapped. "
              "Save the dates month first, as 11/30/2017, and use the file again. Nothing was "
              "changed.");
    EXPECT_EQ(everyone(), before);
}

TEST_F(ResavedExport, TheMenuSaysWhichCellRefusedTheRestore) {
    const std::vector<Student> before = everyone();
    const Path file = resaved({{3, "psid", "1.00025E+05"}});
    run(mantmenu, [&](User& user) {
        // The menu under test is the one behind 4, so these keys are 4 1 3 counted from the main
        // menu.
        user.press("1 3");
        user.chooseFile(file);
        EXPECT_EQ(user.line(), "resaved.csv, line 3 (Acosta): Not an ID in column psid: "
                               "\"1.00025E+05\" (an ID is digits alone, up to 12). Nothing was "
                               "changed.");
        // After the refusal the user is still in the menu he chose from.
        EXPECT_THAT(user.text(), HasSubstr("Backup and Restore Menu"));
    });
    EXPECT_EQ(everyone(), before);
}

// Gavin and Keira Abbott, in the name order in which both files hold them: Gavin first.
class RuledBackup : public Backup {
protected:
    RuledBackup() {
        add({.psid = 100164, .stateid = 7005766163, .lname = "Abbott", .fname = "Keira"});
        add({.psid = 100165, .stateid = 7005766164, .lname = "Abbott", .fname = "Gavin"});
    }

    // Finds students by first name and changes them by their place in the table, because a restore
    // or replaceAll gives them new places.
    void change(std::string_view fname, const std::function<void(Student&)>& change) {
        for (const Student& student : everyone()) {
            if (student.fname == fname) {
                store.gtdata.change(student.id, change);
            }
        }
    }
};

// A restore replaces every student, so each is held against those before him in the file, and the
// first that breaks a rule of the record refuses the whole file.
TEST_F(RuledBackup, AStudentWhoWouldBreakARuleOfTheRecordRefusesTheRestore) {
    const struct {
        std::function<void(Student&)> gavin;
        std::string backupLine; // of 4 1 2, after "backup.dbf, "
        std::string csvLine;    // of 4 1 3, after "all.csv, "
    } cases[] = {
        {[](Student& s) { s.psid = 100164; },
         "record 2 (Keira Abbott): PowerSchool ID 100164 is Gavin Abbott's (record 1).",
         "line 3 (Keira Abbott): PowerSchool ID 100164 is Gavin Abbott's (line 2)."},
        {[](Student& s) { s.stateid = 7005766163; },
         "record 2 (Keira Abbott): State ID 7005766163 is Gavin Abbott's (record 1).",
         "line 3 (Keira Abbott): State ID 7005766163 is Gavin Abbott's (line 2)."},
        {[](Student& s) { s.sch_code = "12-34-101"; },
         "record 1 (Gavin Abbott): School 12-34-101 is not on the school list (4 4).",
         R"(line 2 (Gavin Abbott): Not a school of the district in column sch_code: "12-34-101")"},
        {[](Student& s) {
             s.dob = {2030, 1, 1};
         },
         "record 1 (Gavin Abbott): Birthdate 01/01/2030 is after today, 03/15/2026.",
         "line 2 (Gavin Abbott): Birthdate 01/01/2030 is after today, 03/15/2026."},
        {[](Student& s) {
             s.arts[Music].referred = {2031, 1, 1};
         },
         "record 1 (Gavin Abbott): Artistic referral date 01/01/2031 is after today, 03/15/2026.",
         "line 2 (Gavin Abbott): Artistic referral date 01/01/2031 is after today, 03/15/2026."},
    };
    // Keeps both students as they were, to put back after each case.
    const std::vector<Student> sound = everyone();
    for (const auto& each : cases) {
        change("Gavin", each.gavin);
        const Path backup = backUp();
        const Path csv = exportCsv();
        replaceByNewcomer();
        const std::vector<Student> before = everyone();
        // Listing a backup applies the same rules as restoring it, so the user is told before he
        // reviews any students.
        EXPECT_THAT(failureOf([&] { listBackup(store, backup, today); }),
                    StartsWith("backup.dbf, " + each.backupLine));
        EXPECT_THAT(failureOf([&] { restoreBackup(store, backup, today); }),
                    StartsWith("backup.dbf, " + each.backupLine));
        EXPECT_THAT(failureOf([&] { restoreCsv(store, csv, today); }),
                    StartsWith("all.csv, " + each.csvLine));
        EXPECT_EQ(everyone(), before) << each.backupLine;
        // Without this the next case would start from the newcomer, and change("Gavin") would find
        // nobody.
        store.gtdata.replaceAll([&] {
            for (const Student& student : sound) {
                add(student);
            }
        });
    }

    // A student without a school, whose code ReIndex makes "12-34-", belongs to no school rather
    // than to a wrong one: the district's backups still restore.
    change("Gavin", [](Student& s) { s.sch_code = "12-34-"; });
    add({.deleted = true, .sch_code = "12-34-"});
    EXPECT_NO_THROW(restoreBackup(store, backUp(), today));
    // The one more is the deleted student, who is restored along with the others.
    EXPECT_EQ(everyone().size(), sound.size() + 1);
    EXPECT_NO_THROW(restoreCsv(store, exportCsv(), today));

    // A deleted student keeps his IDs, since Recover Deleted Students can bring him back.
    change("Gavin", [&](Student& s) { s.markDeleted(today); });
    // Keira takes the ID of Gavin, who was just marked deleted. The message adds that he can be
    // recovered, because he wouldn't show among the current students.
    change("Keira", [](Student& s) { s.psid = 100165; });
    EXPECT_THAT(failureOf([&] { restoreBackup(store, backUp(), today); }),
                StartsWith("backup.dbf, record 2 (Keira Abbott): PowerSchool ID 100165 is Gavin "
                           "Abbott's (record 1), who is deleted and can be recovered."));
}

TEST_F(RuledBackup, TheMenusRefuseARepeatedStudentBeforeChangingAnyone) {
    const std::string csv = contentsOf(exportCsv());
    const Row lines = split(csv, '\n');
    const Path repeated = folder.write("repeated.csv", csv + lines[1] + "\n");
    add({.stateid = 7005766165, .lname = "Moss"});
    // Copied under another name, because the backUp() below writes over backup.dbf.
    const Path sound = folder.write("sound.dbf", contentsOf(backUp()));
    // Moss holds this State ID. He comes third in name order, so he is the one refused and Gavin
    // the one named as holding it.
    change("Gavin", [](Student& s) { s.stateid = 7005766165; });
    const Path held = backUp();
    replaceByNewcomer();
    const std::vector<Student> before = everyone();
    run(mantmenu, [&](User& user) {
        user.press("1 3");
        user.chooseFile(repeated);
        EXPECT_EQ(user.line(), "repeated.csv, line 4 (Gavin Abbott): PowerSchool ID 100165 is "
                               "Gavin Abbott's (line 2). Nothing was changed.");
        // 4 1 2 says it before it shows the backup's students.
        user.press("2");
        user.chooseFile(held);
        EXPECT_EQ(user.line(), "backup.dbf, record 3 (Moss): State ID 7005766165 is Gavin "
                               "Abbott's (record 1). Nothing was changed.");
        EXPECT_THAT(user.text(), HasSubstr("Backup and Restore Menu"));
    });
    EXPECT_EQ(everyone(), before);

    // The backup from before the change still restores all three, so the refusals above came from
    // the repeated IDs alone.
    restoreBackup(store, sound, today);
    EXPECT_EQ(everyone().size(), 3U);
}

// Reads the index written beside the backup and checks, tag by tag, the order in which it lists
// the records. The students are chosen so that the orders differ: by number the PowerSchool IDs
// run 4, 30, 200, which is 123, while as text they would give 321. GRDNAME puts grade 2 before 10,
// but SCHGRD puts 10 before 2 within a school. In SCH_CODE, Ash and lee share a school and stay in
// record order.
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
        // True for PSID and STATEID only, the two tags over numbers.
        for (const std::string& entry : readIndexTag(index, tag, tag.ends_with("ID"))) {
            // The last character of an entry is its record number, which works while there are
            // fewer than ten records.
            order += entry.back();
        }
        EXPECT_EQ(order, expected) << tag;
    }
}

TEST_F(Backup, OursSavedAgainByAnotherProgramIsReadByEachFieldsReader) {
    addFullRecords();
    store.gtdata.change(2, [&](Student& student) { student.markDeleted(today); });
    const std::vector<Student> before = records();
    // Changes one byte of our own backup. With the flag gone, the restore no longer takes the
    // values as they stand but puts each through its field's reader.
    const auto savedAgain = [&] {
        std::string bytes = contentsOf(backUp());
        bytes[28] = '\0'; // the flags of a program that keeps no index beside the table
        return folder.write("again.dbf", bytes);
    };
    Path file = savedAgain();
    replaceByNewcomer();
    restoreBackup(store, file, today);
    EXPECT_THAT(records(), UnorderedElementsAreArray(before));

    // RestoreGivesBackEveryFieldAndMark restores such a student from an untouched backup. Here the
    // readers run, and his grade is refused.
    add(studentWithEveryField(7));
    file = savedAgain();
    replaceByNewcomer();
    EXPECT_THAT(
        failureOf([&] { restoreBackup(store, file, today); }),
        AllOf(StartsWith("again.dbf, record "), HasSubstr(": Not a grade in column GRADE")));
    // The newcomer is still there, so the refusal came before any student was replaced.
    EXPECT_TRUE(store.gtdata.find(Key::PowerSchoolId, 7));
}

// Columns are matched by name: their order, types and widths may differ from ours, and NOTES and
// HOBBY, which no student has, are passed over. Fields without a column keep their defaults.
TEST_F(Backup, AnotherWritersFileRestoresByNameThroughEachFieldsReader) {
    const Path file = folder / "other.dbf";
    const Row fields{"DOB D 8",      "NOTES M 10",   "LNAME C 60",   "HOBBY C 5",
                     "PSID N 6 0",   "GRADE C 10",   "STATEID C 20", "DA01C N 5 1",
                     "PD_GR F 10 4", "GTSERVE C 20", "REFRD L 1",    "ZIP N 5 0"};
    // The second row has one value more than there are columns; that "*" marks the record deleted,
    // and Lee comes back deleted.
    writeForeignTableFile(file, fields,
                          {{"20160531", "a memo", "Muñoz", "chess", "1001", "7th", "7008088063.0",
                            "6.0", "3.85", "yes", "1", "2901"},
                           {"", "", "Lee", "", "17", "", "", "", "", "", "", "", "*"}});
    restoreBackup(store, file, today);
    Student munoz{.psid = 1001, .stateid = 7008088063, .lname = "Muñoz", .grade = "7"};
    munoz.dob = {2016, 5, 31};
    munoz.zip = "02901";
    munoz.refrd = true;
    munoz.aptitude[0].composite = "6";
    munoz.pd_gr = "3.85";
    munoz.gtserve = "Yes";
    EXPECT_THAT(records(),
                ElementsAre(munoz, Student{.deleted = true, .psid = 17, .lname = "Lee"}));
}

// The sound Lee comes first, so the spoiled record is always record 2. Where it has no name, the
// message gives the number alone.
TEST_F(Backup, ACellOfAnotherWritersFileThatCantBeReadRefusesTheRestoreBeforeItsReview) {
    add({.psid = 7, .lname = "Newcomer"});
    const std::vector<Student> before = everyone();
    const Row fields{"PSID C 15", "LNAME C 60", "GRADE C 10", "DOB C 10", "GTSTATUS C 20"};
    const std::pair<Row, std::string> cases[] = {
        {{"1.00024E+05", "Ash", "", "", ""},
         R"( (Ash): Not an ID in column PSID: "1.00024E+05" (an ID is digits alone, up to 12).)"},
        {{"", std::string(31, 'x'), "", "", ""}, ": Too long for its field in column LNAME"},
        {{"", "", "13", "", ""}, R"(: Not a grade in column GRADE: "13")"},
        {{"", "", "", "20/10/2012", ""}, R"(: Written day first in column DOB: "20/10/2012")"},
        {{"", "", "", "", "Gifted"}, R"(: Not a code of Status in column GTSTATUS: "Gifted")"},
    };
    for (const auto& [record, refusal] : cases) {
        std::filesystem::remove(folder / "other.dbf");
        writeForeignTableFile(folder / "other.dbf", fields, {{"1", "Lee"}, record});
        EXPECT_THAT(failureOf([&] { restoreBackup(store, folder / "other.dbf", today); }),
                    StartsWith("other.dbf, record 2" + refusal))
            << refusal;
        EXPECT_EQ(everyone(), before) << refusal;
    }
    // Uses the file left by the last case, whose status is "Gifted". The refusal shows at once,
    // with no list of students first.
    run(mantmenu, [&](User& user) {
        user.press("1 2");
        user.chooseFile(folder / "other.dbf");
        EXPECT_THAT(user.line(), StartsWith("other.dbf, record 2: Not a code of Status"));
        EXPECT_THAT(user.text(), HasSubstr("Backup and Restore Menu"));
    });
    EXPECT_EQ(everyone(), before);
}

TEST_F(Backup, ARefusedFileLeavesEveryStudent) {
    addFullRecords();
    const std::string backup = contentsOf(backUp());
    const std::string csv = contentsOf(exportCsv());
    // The line of field names with its line break, so a case can drop it or keep nothing else.
    const std::string titles = csv.substr(0, csv.find('\n') + 1);
    writeForeignTableFile(folder / "other.dbf", {"HOBBY C 5"}, {{"chess"}});
    replaceByNewcomer();
    const std::vector<Student> before = everyone();

    const struct {
        void (*restore)(Store&, const Path&, Date);
        std::string bytes;
        std::string line;
    } cases[] = {
        {restoreBackup, csv, "is not a table file"},
        {restoreBackup, backup.substr(0, backup.size() - 50), "is incomplete"},
        {restoreBackup, contentsOf(folder / "other.dbf"), "none of the student fields"},
        {restoreCsv, "stateid,psid" + csv.substr(12), "first line is not the field names"},
        {restoreCsv, csv.substr(titles.size()), "first line is not the field names"},
        {restoreCsv, csv + "1,2,\"Lee\"\r\n", "line 7: a student has 211 values"},
        {restoreCsv, csv + std::string(211, ','), "this row has 212"},
        {restoreCsv, titles, "holds no students"},
        {restoreCsv, "", "holds no students"},
    };
    for (const auto& each : cases) {
        // All cases share a name without an extension, so only the function called tells which
        // format is expected.
        const Path file = folder.write("chosen", each.bytes);
        EXPECT_THAT(failureOf([&] { each.restore(store, file, today); }), HasSubstr(each.line));
        EXPECT_EQ(everyone(), before) << each.line;
        EXPECT_TRUE(store.gtdata.find(Key::PowerSchoolId, 7)) << each.line;
    }
}

TEST_F(Backup, OneThatFailsHalfWayLeavesTheEarlierFile) {
    // Made while the store is empty, so this file is small and the next one, with five students,
    // is much larger.
    const std::string earlier = contentsOf(backUp());
    addFullRecords();
    // Set only after the first backup. It leaves room for the start of the second, which then
    // fails partway through.
    const FileSizeLimit fullDisk(earlier.size() + 4000);
    EXPECT_THAT(failureOf([&] { backUp(); }), HasSubstr("backup.dbf could not be written"));
    // The failed write must not have touched the file under the final name.
    EXPECT_EQ(contentsOf(folder / "backup.dbf"), earlier);
}

TEST_F(Backup, TheMenuRestoresOnlyAfterItsReviewAndAYes) {
    add({.stateid = 2, .lname = "Young", .fname = "Al", .grade = "3", .l_update = {2025, 8, 1}});
    add({.deleted = true, .stateid = 1, .lname = "ash", .gender = "F"});
    run(mantmenu, [&](User& user) {
        user.press("1 1");
        EXPECT_EQ(user.offeredFile(), "BK20260315.dbf");
        // The name is given without an extension, and the backup is found below as mine.dbf.
        user.chooseFile(folder / "mine");
        replaceByNewcomer();
        // Opens both restores and leaves them at the choice of file; the check at the top of the
        // loop shows that nothing changed.
        user.press("2 Esc 3 Esc");
        // Enter alone declines and "y" agrees. The count of one at the start of the second round
        // proves that declining kept the newcomer, and the count of two after the loop that
        // agreeing restored both.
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

// The copy differs from the store in two ways, and the store itself must not change: Lee's update
// date of 01/01/2020 becomes today's in the file, and the deleted student is missing from it.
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
    // Restoring the copy is how the test reads it; this replaces the students, so the check that
    // the store is unchanged has to come before it.
    restoreBackup(store, folder / "VZARN.dbf", today);
    EXPECT_THAT(records(), ElementsAre(Student{.lname = "Lee", .l_update = today}));
}

} // namespace
} // namespace zarn

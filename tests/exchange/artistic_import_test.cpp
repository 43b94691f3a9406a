/*
 * Covers the two ways in which artistic data reaches the students: a text file for one area, and a
 * backup table from which all areas are copied. Some tests go through the screen with keys, others
 * call the loading and applying functions directly to compare many cases. Each starts with
 * students whose areas are filled with known old values, so that a field that was overwritten,
 * blanked or left alone can be told from the others. A recurring rule is that a refused file
 * changes neither the students nor the list of rows not found.
 */
#include "exchange/artistic_data.h"
#include "exchange/artistic_import.h"
#include "formats/table_file_writer.h"
#include "support/other_readers.h"
#include "support/screen_fixture.h"

#include <regex>

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Adds to the screen fixture a way to write a backup, a shortcut to copy one, and a filled area to
// start from.
class ArtisticImport : public ScreenTest {
protected:
    // Writes the students as a table with just the given fields, so a test can leave some out. A
    // student marked deleted is written too, with its mark. The name is the same each time, so a
    // second call replaces the first file.
    Path backupOf(const std::vector<Student>& students, const StudentFields& fields) {
        TableFileWriter table(folder / "bk.dbf", columnsOf(fields), {{"psid", "psid"}}, today);
        for (const Student& student : students) {
            table.add(valuesOf(fields, student), {student.psid}, student.deleted);
        }
        table.finish();
        return folder / "bk.dbf";
    }

    // Reads the backup and copies it without the question that the screen asks. A fault found
    // while reading is thrown before the copying begins.
    void copyAll(const Path& file) { copyArtsFromBackup(store, artsInBackup(store, file, today)); }

    // Every field is filled, and the dates lie well before those the tests import, so a single
    // field that changes or goes blank shows up in the comparison.
    const ArtisticArea old{"Currently Serving", "In-School", {2020, 1, 1}, "Parent", "Old",
                           {2020, 1, 2},        "1",         "2",          "3",      {2020, 1, 3}};
};

TEST_F(ArtisticImport, OverwritesOneAreaAndListsTheRowsThatFindNobody) {
    // One student for each way an ID can match: by state ID, by either of two IDs, and not at all,
    // since the ten digits of the third stand in the PowerSchool ID, where a state ID is not
    // looked for.
    Student byState{.psid = 1, .stateid = 7000000001, .arts = {old, old, old, old}};
    Student byBoth{.psid = 700000002, .stateid = 7000000002};
    Student tenDigits{.psid = 7000000003};
    for (Student* student : {&byState, &byBoth, &tenDigits}) {
        student->id = add(*student);
    }
    // A row left from an import before this one, which the new list must replace.
    store.notfnd.append({.name1 = "Earlier"});
    // "0700000002" has ten characters, but its number has nine digits and finds the PowerSchool ID
    // 700000002. The next row finds the same student by state ID. The row of ID 1 has no last name
    // and is dropped, although a student has that ID.
    const Path file = folder.write(
        "music.txt",
        "ID\tLastName\tFirstName\n"
        "0700000002\tKim\tBo\t9/8/2025\tTeacher\tYu\t10/6/2025\t 41\t42\t43\t10/20/2025\t  r\n"
        "7000000002\tKim\tBo\t\t\t\t\t\t\t\t\tc\n"
        "7000000001\tLee\tAnn\t\t\t\t\t\t\t\t\tYes\n"
        "7000000003\tNg\tCy\t9/8/2025\tParent\tMa\t10/6/2025\t1\t2\t3\t\tn\n"
        "1\t\tNameless\t\t\t\t\t\t\t\t\tc\n"
        "1.00041E+05\tAnn\t\t9/8/2025\n");
    run([](Context& context) { artimport(context, {}); },
        [&](User& user) {
            user.press("3");
            user.chooseFile(file);
            Row ids;
            for (const Row& row : user.gridRows()) {
                ids.push_back(row.at(0));
            }
            // The row that cannot be read stands last, with its reason. The nameless row is
            // missing.
            EXPECT_THAT(ids, ElementsAre("7000000002", "7000000001", "7000000003", "0700000002",
                                         "1.00041E+05"));
            EXPECT_THAT(user.gridRows().back(), testing::Contains("Not an ID"));
            user.press("Esc T Enter");
            EXPECT_THAT(user.previewText(), HasSubstr("7000000003"));
        });
    // A row with all its cells blanks what it leaves empty, so the dates, names and ratings are
    // gone. The model is not in the layout and stays. "Yes" is none of the status letters and
    // gives Ineligible.
    byState.arts[Music] = {.status = "Ineligible", .model = "In-School"};
    // Of the two rows for this student, the one listed later in the grid has the last word, so the
    // status comes from its "r" and not from the "c" of the other.
    byBoth.arts[Music] = {"Reassess/Rescreen", "",   {2025, 9, 8}, "Teacher", "Yu",
                          {2025, 10, 6},       "41", "42",         "43",      {2025, 10, 20}};
    EXPECT_THAT(everyone(), ElementsAre(byState, byBoth, tenDigits));
    const NotFound unread{.alphaid = "1.00041E+05",
                          .name1 = "Ann",
                          .nfreason = "Not an ID",
                          .artfield = "Music",
                          .referred = "09/08/2025"};
    // A row that finds nobody is listed with what it would have stored, codes already spelled out:
    // "n" is Not Currently Serving. The list has no trace of the earlier import.
    EXPECT_THAT(store.notfnd.all(), ElementsAre(unread, NotFound{.alphaid = "7000000003",
                                                                 .name1 = "Ng",
                                                                 .name2 = "Cy",
                                                                 .nfreason = "No ID Match",
                                                                 .artfield = "Music",
                                                                 .referred = "09/08/2025",
                                                                 .screened = "10/06/2025",
                                                                 .served = "Not Currently Serving",
                                                                 .artby = "Parent",
                                                                 .artname = "Ma",
                                                                 .artscr1 = "1",
                                                                 .artscr2 = "2",
                                                                 .artscr3 = "3"}));
    EXPECT_TRUE(store.testadd.all().empty());
}

// A date is read in the forms that spreadsheets write. A line that ends early leaves the fields
// that it does not hold, and a date that is none holds its row back, which is listed with why. A
// second row, of a student not on record, keeps each file from being one without a row that reads.
TEST_F(ArtisticImport, ReadsEachCellByItsKindAndListsARowHeldBack) {
    const RecordId id = add({.psid = 1, .arts = {old, old, old, old}});
    // The expected area after a full row. Its model is that of the old area, since the file has no
    // column for it.
    ArtisticArea rewritten{
        "Currently Serving", "In-School", {2025, 9, 5}, "Teacher", "Yu",
        {2025, 10, 6},       "1",         "2",          "3",       {2025, 10, 20}};
    // For the line that ends after the referrer: the three fields of the referral are new, and
    // screening, ratings, status and eligibility stay old.
    ArtisticArea referredOnly = old;
    referredOnly.referred = {2025, 9, 8};
    referredOnly.referredBy = "Parent";
    referredOnly.referrer = "Ma";
    // Each case is the line, the area it should leave and the reason it is held back, empty when
    // it is taken. A thirteenth cell is allowed if it is empty, as after a trailing tab, but not
    // if it has content, for then the cells after the insertion stand in the wrong columns.
    const std::tuple<std::string, ArtisticArea, std::string> cases[] = {
        {"1\tLee\tAnn\t05-Sep-25\tTeacher\tYu\tOctober 6, 2025\t1\t2\t3\t2025-10-20\tc\n",
         rewritten, ""},
        {"1\tLee\tAnn\t9/8/2025\tParent\tMa\n", referredOnly, ""},
        {"1\tLee\tAnn\t9/5/2025\tteacher\tYu\t10/6/2025\t1\t2\t3\t10/20/2025\tc\t\n", rewritten,
         ""},
        {"1\tLee\tAnn\tTBD\tTeacher\tYu\t10/6/2025\t1\t2\t3\t10/20/2025\tc\n", old, "Not a date"},
        {"1\tLee\tAnn\t9/5/2025\tGuidance\tYu\t10/6/2025\t1\t2\t3\t10/20/2025\tc\n", old,
         "Not a code of Referred By"},
        {"1\tLee\tAnn\t9/5/2025\tTeacher\tYu\t10/6/2025\t1\t2\t3\t10/20/2025\tNotes\tc\n", old,
         "13 cells where the layout has 12"},
        {"1\tLee\tAnn\t9/5/2031\tTeacher\tYu\t10/6/2025\t1\t2\t3\t10/20/2025\tc\n", old,
         "Artistic referral date 09/05/2031 is after today, 03/15/2026."},
    };
    for (const auto& [text, area, reason] : cases) {
        // Puts the area back, since the case before may have rewritten it.
        store.gtdata.change(id, [&](Student& student) { student.arts[Music] = old; });
        const LoadedRows rows =
            loadArtisticFile(folder.write("music.txt", text + "2\tKim\tBo\n"), today);
        applyArtisticFile(store, Music, rows);
        EXPECT_EQ(fetch(id).arts[Music], area) << text;
        // Index 0 is the row under test. The added row of Kim always follows it.
        EXPECT_EQ(rows.loaded(0).reason, reason) << text;
        Row listed;
        for (const NotFound& row : store.notfnd.all()) {
            listed.push_back(row.name2.str());
        }
        // Bo is on record nowhere and is always listed. Ann joins the list only when her row was
        // held back, and comes after Bo. An exact match also shows that each import starts the
        // list afresh.
        EXPECT_EQ(join(listed, ","), reason.empty() ? "Bo" : "Bo,Ann") << text;
    }
}

// The list of the last import stays as it was, since nothing was imported.
TEST_F(ArtisticImport, AFileWithoutARowThatReadsIsRefused) {
    // The ID 1 matches the second line of the first file, so a row taken in spite of its bad date
    // would change this student.
    Student student{.psid = 1, .arts = {old, old, old, old}};
    student.id = add(student);
    store.notfnd.append({.name1 = "Earlier"});
    run([](Context& context) { artimport(context, {}); },
        [&](User& user) {
            user.press("3");
            user.chooseFile(folder.write("music.txt", "1.00041E+05\tLee\tAnn\n"
                                                      "1\tLee\tAnn\tTBD\n"
                                                      "2\tKim\tBo\t9/8/2025\tTeacher\tYu\tSoon\n"));
            EXPECT_EQ(user.line(), "music.txt has no row that can be read: line 2 holds \"TBD\" in "
                                   "column 4, which is not a date. Nothing was changed.");
        });
    EXPECT_THAT(everyone(), ElementsAre(student));
    EXPECT_THAT(store.notfnd.all(), ElementsAre(NotFound{.name1 = "Earlier"}));

    // A column of notes inserted before the status, which would have made each student Ineligible.
    std::string notes;
    for (const std::string& line :
         split(contentsOf(projectFile("examples/artistic-music.txt")), '\n')) {
        // Pieces without a tab, such as the empty one after the last line break, are passed over.
        // The new cell goes in before the last, which moves the status from column 12 to column
        // 13.
        if (Row cells = split(line, '\t'); cells.size() > 1) {
            cells.insert(cells.end() - 1, "Notes");
            notes += join(cells, "\t") + "\n";
        }
    }
    run([](Context& context) { artimport(context, {}); },
        [&](User& user) {
            user.press("3");
            user.chooseFile(folder.write("music.txt", notes));
            EXPECT_EQ(user.line(), "music.txt has no row that can be read: line 2 holds \"C\" in "
                                   "column 13, but the layout has 12 columns, as where a column "
                                   "was inserted. Nothing was changed.");
        });
    EXPECT_THAT(everyone(), ElementsAre(student));
}

// Where a date reads only day first, the file's dates were saved day first, and those that read
// both ways would be stored with day and month swapped, screening before referral.
TEST_F(ArtisticImport, AFileWhoseDatesAreDayFirstIsRefused) {
    // The swaps do not disturb each other, since none produces a text that a later one looks for.
    // "08/09/2025" and "06/10/2025" still read as August 9 and June 10, so only "20/10/2025" gives
    // the order away.
    std::string dayFirst = contentsOf(projectFile("examples/artistic-music.txt"));
    for (const auto& [monthFirst, swapped] : {std::pair{"09/08/2025", "08/09/2025"},
                                              {"10/06/2025", "06/10/2025"},
                                              {"10/20/2025", "20/10/2025"}}) {
        dayFirst = std::regex_replace(dayFirst, std::regex(monthFirst), swapped);
    }
    const Student student = fetch(add({.psid = 100039, .arts = {old, old, old, old}}));
    run([](Context& context) { artimport(context, {}); },
        [&](User& user) {
            user.press("3");
            user.chooseFile(folder.write("music.txt", dayFirst));
            // One cell that reads only day first is enough to refuse the whole file, including the
            // rows whose dates look valid.
            EXPECT_EQ(
                user.line(),
                "music.txt has its dates day first: line 2 holds \"20/10/2025\" in column 11, "
                "and no month is 20, so any date of the file may have its day and month "
                "swapped. Save the dates month first, as 10/20/2025, and use the file "
                "again. Nothing was changed.");
        });
    EXPECT_THAT(everyone(), ElementsAre(student));
}

TEST_F(ArtisticImport, CopiesOnlyTheDatedGroupsOfABackup) {
    // An area is copied in three groups, each led by its own date: the referral, the screening
    // with its ratings, and the eligibility with its status. A group goes over whole, blanks
    // included, or not at all.
    Student expected{.psid = 1, .arts = {old, old, old, old}};
    expected.id = add(expected);
    const RecordId withoutId = add({.lname = "Lee"});

    // Its Dance referral is later replaced by the next record. In Drama the screening is dated and
    // goes over, but the status has no eligibility date and stays behind.
    Student earlier{.psid = 1};
    earlier.arts[Dance] = {.model = "Summer", .referred = {2025, 1, 1}, .referrer = "Earlier"};
    earlier.arts[Drama] = {.status = "Ineligible", .screened = {2000, 1, 2}, .administrator = "9"};
    // The same student once more. The record that stands later in the file wins in Dance, even
    // though its date, 2024, is the earlier one.
    Student later{.psid = 1};
    later.arts[Dance] = {.referred = {2024, 1, 1}, .referrer = "Later"};
    later.arts[Music] = {.referred = {2000, 1, 1}, .referrer = "Too old"};
    later.arts[VisualArts] = {.status = "Ineligible", .eligible = {2025, 2, 2}};
    // Carries a date that would be copied into Music if the mark of deletion were ignored.
    Student deleted{.deleted = true, .psid = 1};
    deleted.arts[Music].referred = today;
    // The last record has no PowerSchool ID. It must not be matched with the student above who has
    // none either.
    const Path file = backupOf({earlier, later, deleted, {.arts = {old}}}, studentFields());
    run([](Context& context) { artimport(context, {}); },
        [&](User& user) {
            user.press("5");
            user.chooseFile(file);
            user.press("y Enter");
            EXPECT_EQ(user.line(), "");
        });

    // The referrer's kind is blank in the backup and so becomes blank here. The model "Summer"
    // belongs to no group and is not copied.
    ArtisticArea& dance = expected.arts[Dance];
    dance.referred = {2024, 1, 1};
    dance.referredBy = "";
    dance.referrer = "Later";
    // January 2, 2000 is late enough to be copied, while the Music referral of January 1, 2000 is
    // not, which is why Music is not among the expected changes.
    ArtisticArea& drama = expected.arts[Drama];
    drama.screened = {2000, 1, 2};
    drama.certifiedTeacher = drama.communityTeacher = "";
    drama.administrator = "9";
    expected.arts[VisualArts].status = "Ineligible";
    expected.arts[VisualArts].eligible = {2025, 2, 2};
    EXPECT_EQ(fetch(expected.id), expected);
    EXPECT_EQ(fetch(withoutId).arts[Dance], ArtisticArea{});
}

// Another district's backup, whose PowerSchool IDs find two of our students, would make them
// Currently Serving in music with its own teacher's ratings.
TEST_F(ArtisticImport, TheCopyOfABackupSaysWhomItChangesAndAsksFirst) {
    // Three students with the same old data, of whom the backup changes two. The third is in it
    // with what is already stored.
    for (const std::int64_t psid : {1, 2, 3}) {
        add({.psid = psid, .arts = {old, old, old, old}});
    }
    const std::vector<Student> before = everyone();
    const ArtisticArea serving{"Currently Serving", "",  {2025, 9, 8}, "Teacher", "Other",
                               {2025, 10, 6},       "9", "9",          "9",       {2025, 10, 20}};
    // Differs from the student on record in Music alone. Its other areas are empty, without dates,
    // and so neither change anything nor count as changes.
    Student first{.psid = 1};
    first.arts[Music] = serving;
    Student second = first;
    second.psid = 2;
    second.arts[Dance] = {.referred = {2025, 1, 1}, .referrer = "Other"};
    const Student same{.psid = 3, .arts = {old, old, old, old}};
    // Finds none of the students, so its four areas must not appear in the numbers of the
    // question.
    const Student stranger{.psid = 9, .arts = {serving, serving, serving, serving}};
    const Path file = backupOf({first, second, same, stranger}, studentFields());
    run([](Context& context) { artimport(context, {}); },
        [&](User& user) {
            // Three ways of declining. Enter alone declines because the answer offered is N. After
            // each, the key "5" works again, so the menu must be back in front.
            for (const char* keeps : {"Esc", "Enter", "n Enter"}) {
                user.press("5");
                user.chooseFile(file);
                // Students and areas are counted separately: two students, with the second counted
                // under both Dance and Music.
                EXPECT_THAT(user.text(), HasSubstr("The artistic data of 2 students will be "
                                                   "overwritten from bk.dbf: 1 in Dance, 2 in "
                                                   "Music."));
                EXPECT_EQ(user.valueOf("Continue"), "N");
                user.press(keeps);
                EXPECT_EQ(everyone(), before) << keeps;
            }
            user.press("5");
            user.chooseFile(file);
            user.press("y Enter");
            // The backup has no model for this area, and the one on record stays.
            EXPECT_EQ(fetch(2).arts[Music],
                      (ArtisticArea{serving.status, "In-School", serving.referred, "Teacher",
                                    "Other", serving.screened, "9", "9", "9", serving.eligible}));
            // The same file again now holds nothing new, so no question is asked and the menu
            // stays in front.
            user.press("5");
            user.chooseFile(file);
            EXPECT_EQ(user.line(), "bk.dbf would change no student's artistic data: nothing was "
                                   "changed.");
            EXPECT_THAT(user.text(), HasSubstr("Import Artistic Files"));
        });
    EXPECT_EQ(fetch(3), before[2]);
}

TEST_F(ArtisticImport, ReadsEachCellOfABackupByItsFieldsReaderOrCopiesNothing) {
    const RecordId id = add({.psid = 1, .arts = {old}});
    // Name, type and width of each column. The referral date is a text column and the eligibility
    // date a date column, so both ways of storing a date are read.
    const Row fields{"PSID C 15",       "ARTRFDAN C 10", "ARTDANRFBY C 13",
                     "ARTDANNAME C 30", "ARTNEDAN D 8",  "ARTDANSTAT C 21"};
    // The record given is the second. The rows that are not taken, the one marked deleted and the
    // one without a PowerSchool ID, are not read.
    const auto backup = [&](const Row& record) {
        // The name is used again for every case. Removing a file that does not exist yet is no
        // error.
        std::filesystem::remove(folder / "other.dbf");
        writeForeignTableFile(folder / "other.dbf", fields,
                              {{"1", "01/02/2025", "Teacher", "First", "", ""},
                               record,
                               {"1", "Soon", "Coach", "", "", "Gifted", "*"},
                               {"0", "Soon", "Coach", "", "", "Gifted"}});
        return folder / "other.dbf";
    };
    // What each refusal must begin with, after the record number. The PowerSchool ID is given as
    // well once it could be read, so the first case goes without it.
    const std::pair<Row, std::string> refused[] = {
        {{"1.00000E+00", "", "", "", "", ""}, R"(: Not an ID in column PSID: "1.00000E+00")"},
        {{"1", "20/10/2025", "", "", "", ""},
         R"( (PowerSchool ID 1): Written day first in column ARTRFDAN: "20/10/2025")"},
        {{"1", "10/20/2025", "Coach", "", "", ""},
         R"( (PowerSchool ID 1): Not a code of Referred By in column ARTDANRFBY: "Coach" (it is )"
         "one of Teacher, "},
        {{"1", "", "", "", "20251020", "Gifted"},
         R"( (PowerSchool ID 1): Not a code of Artistic Status in column ARTDANSTAT: "Gifted")"},
        {{"1", "04/01/2026", "Teacher", "", "", ""},
         " (PowerSchool ID 1): Artistic referral date 04/01/2026 is after today, 03/15/2026."},
    };
    for (const auto& [record, refusal] : refused) {
        // The number 2 also shows that the faults in the third and fourth records were not what
        // stopped the copy.
        EXPECT_THAT(failureOf([&] { copyAll(backup(record)); }),
                    StartsWith("other.dbf, record 2" + refusal));
        // The first record is valid and would have changed the Dance referral. That it did not
        // shows that the whole table is checked before anything is stored.
        EXPECT_EQ(fetch(id).arts[Dance], old) << refusal;
    }
    run([](Context& context) { artimport(context, {}); },
        [&](User& user) {
            user.press("5");
            // The case of the unknown status "Gifted". Through the screen the same words reach the
            // message line, with the assurance at their end.
            user.chooseFile(backup(refused[3].first));
            EXPECT_THAT(
                user.line(),
                StartsWith("other.dbf, record 2 (PowerSchool ID 1): Not a code of Artistic"));
            EXPECT_THAT(user.line(), EndsWith("Nothing was changed."));
        });
    EXPECT_EQ(fetch(id).arts[Dance], old);

    // Harmless differences in writing are accepted: "1.0" is the ID 1, and case and outer blanks
    // do not matter in a code, which is stored in its usual spelling.
    copyAll(backup({"1.0", "2025-10-20", "parent", "Ruiz", "20251103", " currently serving "}));
    // The referral and the eligibility are those of the second record, which overrides "First".
    // The table has no columns for the screening, so its date and ratings are the old ones.
    EXPECT_EQ(fetch(id).arts[Dance], (ArtisticArea{"Currently Serving",
                                                   "In-School",
                                                   {2025, 10, 20},
                                                   "Parent",
                                                   "Ruiz",
                                                   {2020, 1, 2},
                                                   "1",
                                                   "2",
                                                   "3",
                                                   {2025, 11, 3}}));
}

TEST_F(ArtisticImport, ATableThatLacksFieldsBlanksNothing) {
    const RecordId id = add({.psid = 1, .arts = {old}});
    // The eligibility is dated today, so only the lack of a status column can keep it from being
    // copied.
    const Student s{.psid = 1, .arts = {ArtisticArea{.eligible = today}}};
    copyAll(backupOf({s}, fieldsOf(s, s.psid, s.arts[Dance].eligible)));
    // Even the date that the table does hold is not copied, since its group is incomplete without
    // the status.
    EXPECT_EQ(fetch(id).arts[Dance], old);

    // Without a PowerSchool ID column no record could be matched, and the table is refused by name
    // instead of being copied with no effect.
    EXPECT_THAT(failureOf([&] { copyAll(backupOf({s}, fieldsOf(s, s.lname))); }),
                HasSubstr("bk.dbf is not a backup of the students"));
}

} // namespace
} // namespace zarn

/*
 * Exercises the store against real files in a temporary folder: field round trips, sort orders,
 * ranges, walks, passes over all students, the school list, and files that are old, foreign or
 * damaged. Records are numbered from 1 as they are added, so the expected lists of ids refer to
 * the order of the add calls. Where persistence matters, a second Store is opened on the same
 * folder.
 */
#include "support/district_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StudentTableTest = DistrictTest;
using StoreTest = DistrictTest;

TEST_F(StudentTableTest, KeepsEveryFieldWhetherAddedOrChanged) {
    Student expected = studentWithEveryField();
    expected.id = add(expected);
    // Reads through a newly opened Store, so the values must have reached the file.
    EXPECT_EQ(Store(folder.path()).gtdata.fetch(expected.id), expected);

    const Student other = studentWithEveryField(500);
    for (const StudentField& field : studentFields()) {
        // A logical has only two values, so the other student's could equal the present one and
        // the change would go unnoticed; false is written instead.
        const Value value = field.type == FieldType::Logical ? Value(false) : field.get(other);
        field.set(expected, value);
        store.gtdata.change(expected.id, [&](Student& student) { field.set(student, value); });
        // Changes pile up in expected, so after one mismatch the later comparisons would fail as
        // well; the assertion stops at the first field and names it.
        ASSERT_EQ(fetch(expected.id), expected) << field.name;
    }
}

// Names compare without regard to case, ñ included: "De Zoe" and "DE ZOE" are equal and come out
// as 2, 5, and "ñu" precedes "ÑV".
TEST_F(StudentTableTest, GivesEachOrderWithEqualKeysInRecordOrder) {
    add({.psid = 30, .stateid = 5, .lname = "de la Cruz", .grade = "9", .sch_code = "B"});
    add({.psid = 4, .stateid = 5, .lname = "De", .fname = "Zoe", .grade = "10", .sch_code = "B"});
    add({.psid = 200, .stateid = 1, .lname = "ñu", .grade = "2", .sch_code = "A"});
    add({.psid = 4, .stateid = 9, .lname = "ÑV", .grade = "-1", .sch_code = "B"});
    add({.psid = 7, .stateid = 2, .lname = "DE", .fname = "ZOE", .grade = "2", .sch_code = "A"});
    add({.deleted = true, .lname = "Gone"});

    // Grades sort as text within schgrd, where school B gives -1, 10, 9, but as numbers in
    // grdname, where 9 precedes 10. The ids psid and stateid are numeric too, and the deleted
    // record 6 appears in none of the orders.
    const std::pair<Order, std::vector<RecordId>> cases[]{
        {Order::names, {2, 5, 1, 3, 4}},   {Order::schgrd, {5, 3, 4, 2, 1}},
        {Order::schname, {5, 3, 2, 1, 4}}, {Order::grdname, {4, 5, 3, 1, 2}},
        {Order::psid, {2, 4, 5, 1, 3}},    {Order::stateid, {3, 5, 1, 2, 4}},
        {Order::sch_code, {3, 5, 1, 2, 4}}};
    for (const auto& [order, ids] : cases) {
        EXPECT_EQ(store.gtdata.ids({.order = order}), ids) << sql::indexName(order);
    }
    // Records 2 and 4 share this number; the lower record wins.
    EXPECT_EQ(store.gtdata.find(Key::PowerSchoolId, 4), 2);
    EXPECT_EQ(store.gtdata.find(Key::StateId, 4), std::nullopt);
    EXPECT_THAT(store.gtdata.ids({.deleted = Deleted::Only}), ElementsAre(6));
}

// Grade bounds are positions three above the grade: 2 is -1, 3 is K and 8 is grade 5. The default
// range leaves out -1 and K, "Not" leaves out those who left the district, and a school is matched
// by the code at the start of its list text.
TEST_F(StudentTableTest, RangesTakeSchoolsAndNumericGrades) {
    add({.lname = "Pre", .grade = "-1", .sch_code = "12-34-010"});
    add({.lname = "Kinder", .grade = "K", .sch_code = "12-34-010"});
    add({.lname = "Fifth", .grade = "05", .sch_code = "12-34-020"});
    add({.lname = "Left", .grade = "12", .sch_code = "00-00-000"});
    const auto within = [&](const Range& range) {
        return lastNames(store.gtdata.ids({.range = range}));
    };
    EXPECT_THAT(within({}), ElementsAre("Fifth", "Left"));
    EXPECT_THAT(within({"Not", 2, 15}), ElementsAre("Pre", "Kinder", "Fifth"));
    EXPECT_THAT(within({"12-34-010 Alder Elementary", 3, 15}), ElementsAre("Kinder"));
    EXPECT_THAT(within({allSchools, 8, 8}), ElementsAre("Fifth"));
}

// In name order the records run 4, 1, 3, 5, 2, the three Coles by record number. The starting
// student is not returned, and a backward walk lists the nearest first.
TEST_F(StudentTableTest, WalksARangeFromAnyStudent) {
    for (const char* name : {"Cole", "Muñoz", "Cole", "Abel", "Cole"}) {
        add({.lname = name, .grade = "3"});
    }
    // Grade 1 lies outside the default range, yet the walk can start here: Dunn falls between Cole
    // and Muñoz, so going back gives 5 and then 3.
    const RecordId outside = add({.lname = "Dunn", .grade = "1"});
    const StudentTable& table = store.gtdata;
    EXPECT_THAT(table.walk({}, Direction::Forward, {}, 9), ElementsAre(4, 1, 3, 5, 2));
    EXPECT_THAT(table.walk({}, Direction::Forward, 3, 9), ElementsAre(5, 2));
    EXPECT_THAT(table.walk({}, Direction::Backward, 3, 9), ElementsAre(1, 4));
    EXPECT_THAT(table.walk({}, Direction::Backward, outside, 2), ElementsAre(5, 3));
    EXPECT_EQ(table.seekName({}, "MUÑOZ"), 2);
    // This sorts after the last name, so there is nothing to land on.
    EXPECT_EQ(table.seekName({}, "muñp"), std::nullopt);
}

TEST_F(StudentTableTest, APassMeetsEachStudentOnceAndIsAllOrNothing) {
    for (int i = 1; i <= 50; ++i) {
        add({.psid = i, .lname = "A"});
    }
    store.gtdata.changeAll([](Student& student) {
        // The new name moves the student to the far end of the name order and the long comments
        // enlarge the record; a pass that met someone again would produce "ZZA".
        student.lname = "Z" + student.lname.str();
        student.comments.fill(std::string(100, 'x'));
    });
    const std::vector<Student> before = everyone();
    EXPECT_THAT(before, testing::Each(testing::Field(&Student::lname, "ZA")));

    // Fails the pass partway, when student 40 is updated, so changes made before that point have
    // to be undone.
    makeFail("UPDATE ON gtdata", "new.psid = 40");
    const auto flagAll = [&] { store.gtdata.changeAll([](Student& s) { s.flag = true; }); };
    EXPECT_THAT(failureOf([&] { store.gtdata.rebuildOrders(flagAll); }),
                HasSubstr("Nothing was changed."));
    EXPECT_EQ(everyone(), before);
    // The lookup must still work after the failed rebuild, not only the data.
    EXPECT_EQ(store.gtdata.find(Key::PowerSchoolId, 40), 40);
}

TEST_F(StoreTest, TheSchoolListIsTheShippedRowsThenTheDistrictsByCode) {
    store.schadd.append({"00-00-005", "Annex"});
    // Adding a school does not touch the picker's list; Annex appears after the rebuild, placed by
    // its code.
    EXPECT_EQ(store.school.all().size(), 5U);
    store.rebuildSchoolList();

    Row items;
    for (const School& school : store.school.all()) {
        items.push_back(school.pickerText());
    }
    EXPECT_THAT(items, ElementsAre(allSchools, testing::StartsWith("Not"),
                                   "00-00-000 Left District", "00-00-005 Annex",
                                   "12-34-010 Alder Elementary", "12-34-020 Birch Middle"));
    // The rebuild also brings schadd1 level with schadd.
    EXPECT_EQ(store.schadd1.all(), store.schadd.all());
}

// An earlier version kept the task's qualifying date on the not-found list as a date, and its
// other texts to the widths of their fields: its list still opens, and is refilled whole.
TEST_F(StoreTest, ANotFoundListOfAnEarlierVersionOpensAndTakesCellsWhole) {
    runSql("ALTER TABLE notfnd DROP COLUMN qdimdate");
    // The column returns without a default or a NOT NULL rule, so the old row can hold a NULL,
    // which must read as empty.
    runSql("ALTER TABLE notfnd ADD COLUMN qdimdate TEXT");
    runSql("INSERT INTO notfnd (stateid, m, qdimdate) VALUES (71, '1,73', NULL)");
    Store earlier(folder.path());
    EXPECT_THAT(earlier.notfnd.all(), ElementsAre(NotFound{.stateid = 71, .m = "1,73"}));

    // Clearing and refilling share one transaction, so the list is never left half replaced.
    earlier.transaction([&] {
        earlier.notfnd.clear();
        earlier.notfnd.append({.stateid = 72, .m = "1,732", .qdimdate = "Fall 2025"});
    });
    const NotFound listed = Store(folder.path()).notfnd.all().at(0);
    EXPECT_EQ(std::tie(listed.stateid, listed.m, listed.qdimdate),
              std::tuple(72, "1,732", "Fall 2025"));
}

TEST_F(StoreTest, RefusesAFileThatItCannotUseAndLeavesItAlone) {
    // Taken before the version is raised, so the truncated and overwritten copies below fail for
    // their damage and not for their version.
    const std::string sound = contentsOf(folder / "zarn.db");
    runSql("PRAGMA user_version = 2");
    const std::string newer = contentsOf(folder / "zarn.db");
    Database(folder / "other.db", "").run("CREATE TABLE recipes (name)");

    // A valid database with foreign tables is told apart from a damaged one, and damage is found
    // even when only the last 4096 bytes are overwritten and the start is intact.
    const std::pair<std::string, std::string_view> cases[]{
        {"x", "not a Z.A.R.N. data file"},
        {std::string(5000, 'x'), "is damaged"},
        {sound.substr(0, sound.size() / 2), "is damaged"},
        {sound.substr(0, sound.size() - 4096) + std::string(4096, 'x'), "is damaged"},
        {contentsOf(folder / "other.db"), "not a Z.A.R.N. data file"},
        {newer, "newer version"}};
    for (const auto& [bytes, why] : cases) {
        const TemporaryFolder elsewhere;
        const Path file = elsewhere.write("zarn.db", bytes);
        EXPECT_THAT(failureOf([&] { Store{elsewhere.path()}; }),
                    AllOf(HasSubstr(pathText(file)), HasSubstr(why), HasSubstr("Move it aside")));
        // Compared as a plain condition so that a failure prints the reason and not the whole
        // file. The refused file must keep every byte, since it may be the user's only copy.
        EXPECT_TRUE(contentsOf(file) == bytes) << why;
    }
}

} // namespace
} // namespace zarn

/*
 * Stores students in a district, runs maint_ri over the whole table and reads the records back by
 * id. The checks cover tidied codes and grades, removal of empty records, and evaluation of the
 * students that remain.
 */
#include "status/reindex.h"
#include "support/district_fixture.h"

namespace zarn {
namespace {

using ReIndex = DistrictTest;

// A three-digit code gains the district prefix and an empty one becomes the bare prefix, while
// "0451" stays as it is. A code that is not in the school list clears the old name. Grades turn
// numeric: "pk" is -1 and "K" is 0.
TEST_F(ReIndex, NormalisesSchoolsAndGrades) {
    const struct {
        const char *code, *grade, *outcome;
    } cases[]{{"010", "pk", "12-34-010|Alder Elementary|-1"},
              {"12-34-020", "05", "12-34-020|Birch Middle|5"},
              {"", "K", "12-34-||0"},
              {"0451", "", "0451||0"},
              {"00-00-000", "12", "00-00-000|Left District|12"},
              {"12-34-999", "-1", "12-34-999||-1"}};
    for (const auto& each : cases) {
        const RecordId id =
            add({.lname = "Lee", .grade = each.grade, .sch_code = each.code, .school = "Old"});
        maint_ri(store, values);
        const Student s = fetch(id);
        EXPECT_EQ(join({s.sch_code.str(), s.school.str(), s.grade.str()}, "|"), each.outcome);
    }
}

TEST_F(ReIndex, DeletesEmptyRecordsAndEvaluatesEveryOtherStudent) {
    // A first name alone does not keep a record; a state id without any name does, as the next one
    // shows.
    const RecordId empty = add({.fname = "Nobody"});
    const RecordId nameless = add({.stateid = 7});
    const RecordId leaver = add(
        {.lname = "Lee", .sch_code = "12-34-020", .gtstatus = "GT-PC", .gtserve = "No-LeftDist"});
    const RecordId namesake = add({.lname = "Lee", .sch_code = "12-34-010"});
    // Its grade "05" would turn into "5" if the run touched deleted records.
    const Student deleted = fetch(add({.deleted = true, .lname = "Gone", .grade = "05"}));

    maint_ri(store, values);

    EXPECT_EQ(fetch(empty).del_d, today);
    EXPECT_EQ(fetch(empty).gtstatus, "");
    EXPECT_THAT(store.gtdata.ids({.order = Order::names}),
                testing::ElementsAre(nameless, leaver, namesake));
    // The evaluation moves this student to 00-00-000, so the school name has to follow the new
    // code, not 12-34-020.
    EXPECT_EQ(fetch(leaver).school, "Left District");
    EXPECT_EQ(fetch(namesake).gtstatus, "No");
    EXPECT_EQ(fetch(deleted.id), deleted);
}

} // namespace
} // namespace zarn

/*
 * Turns a cell's text into the value stored for one student field, or into a refusal, and compares
 * the outcome with a table. readAs finds the field through the address of a Student member, passes
 * the cell to readValue and folds stored text, emptiness and refusal into one string. The first
 * test gives no ground to judge by. The second supplies schools, a district number or a test name,
 * and shows the same kind of cell passing or failing by them.
 */
#include "records/field_reading.h"
#include "records/student_fields.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

// What the field's reader makes of the cell: the text to store, "(empty)", or the reason.
std::string readAs(const Student& s, const void* member, std::string_view cell,
                   const ReadingGround& ground = {}) {
    const Reading<std::string> read = readValue(fieldOf(s, member), cell, ground);
    // Brackets keep a reason apart from stored text, so a refusal can't match an accepted value by
    // accident. A reading without a value that isn't refused counts as an empty cell.
    return read.isRefused() ? "[" + std::string(read.reason) + "]" : read.value.value_or("(empty)");
}

TEST(FieldReading, EachFieldReadsByWhatItsListSaysItHolds) {
    const Student s;
    // The addresses point into s, the same object fieldOf is given. Neighbouring rows sit on
    // either side of a rule: 98.0 is a whole score but 97.5 is not, and 3.857 is cut to 3.85, not
    // rounded to 3.86. The surname has 31 letters, one or more too many for its field.
    const std::tuple<const void*, std::string_view, std::string_view> cases[] = {
        {&s.psid, "100212.0", "100212"},
        {&s.psid, "1.00212E+05", "[Not an ID]"},
        {&s.psid, "1234567890123", "[Not an ID]"},
        {&s.stateid, "70080880630", "[Not an ID]"},
        {&s.stateid, "7008088063.0", "7008088063"},
        {&s.grade, "+12", "12"},
        {&s.grade, "P4", "PK"},
        {&s.grade, "128", "[Not a grade]"},
        {&s.aptitude[0].nonverbal, "128", "[Out of range]"},
        {&s.aptitude[0].nonverbal, "97.5", "[Not a score]"},
        {&s.aptitude[0].nonverbal, "98.0", "98"},
        {&s.ptp.verbal, "1000", "[Out of range]"},
        {&s.pd_gr, "38.5", "[Not on 4.00 scale]"},
        {&s.pd_gr, "1.5E+02", "[Not a number]"},
        {&s.pd_gr, "3.857", "3.85"},
        {&s.aform, "1.5E+02", "[Not a year]"},
        {&s.aform, "12", "[Not a year]"},
        {&s.aform, "2026", "2026"},
        {&s.apt_att, "123", "[Not a number]"},
        {&s.dob, "12/07/2012", "12/07/2012"},
        {&s.dob, "10/20/20 25", "[Not a date]"},
        {&s.gtstatus, " gt-ab ", "GT-AB"},
        {&s.gtstatus, "GT96", "[Not a code of Status]"},
        {&s.gtstatus, "Gifted", "[Not a code of Status]"},
        {&s.gtserve, "yes", "Yes"},
        {&s.gtserve, "yes-moved", "Yes-Moved"},
        {&s.gtmodel, "e", "E"},
        {&s.gtmodel, "Both ELA and Math", "B"},
        {&s.gtmodel, "X", "[Not a code of Strength]"},
        {&s.arts[Music].status, "currently serving", "Currently Serving"},
        {&s.refpmr, "PARENT", "Parent"},
        {&s.gender, "f", "F"},
        {&s.iep, "abb", "ABB"},
        {&s.iep, "abbott212@example.org", "[Not a code]"},
        {&s.lep, "ABCD", "[Too long for its field]"},
        {&s.state, "sc", "SC"},
        {&s.state, "Millbrook", "[Not a state]"},
        {&s.state, "29", "[Not a state]"},
        {&s.zip, "29001", "29001"},
        {&s.zip, "2901", "02901"},
        {&s.zip, "SC", "[Not a ZIP code]"},
        {&s.phone, "803-555-0188", "803-555-0188"},
        {&s.phone, "37 Camellia Drive", "[Not a phone number]"},
        {&s.email, "abbott212@example.org", "abbott212@example.org"},
        {&s.email, "N", "[Not an e-mail address]"},
        {&s.gtflag, "ABC", "[Too long for its field]"},
        {&s.gtflag, " M1 ", "M1"},
        {&s.lname, std::string_view("Abcdefghijklmnopqrstuvwxyzabcde"), "[Too long for its field]"},
        {&s.refrd, "yes", "T"},
        {&s.refrd, "maybe", "[Not T or F]"},
        {&s.city, "", "(empty)"},
    };
    for (const auto& [member, cell, read] : cases) {
        EXPECT_EQ(readAs(s, member, cell), read) << fieldOf(s, member).name << " " << cell;
    }
}

TEST(FieldReading, ASchoolIsOneOfTheListAndAScoreFollowsItsTest) {
    const Student s;
    const School schools[] = {{"12-34-010", "Alder Elementary"}, {"12-34-015", "Cedar"}};
    // Left District's 00-00-000 passes below although this list lacks it. For nschcode the stored
    // text is the last three digits: 10 is padded to 010, and 12-34-015 is reduced to 015.
    const ReadingGround ground{.schools = schools, .district = "12-34"};
    EXPECT_EQ(readAs(s, &s.sch_code, "12-34-010", ground), "12-34-010");
    EXPECT_EQ(readAs(s, &s.sch_code, "12-34-999", ground), "[Not a school of the district]");
    EXPECT_EQ(readAs(s, &s.sch_code, "00-00-000", ground), "00-00-000");
    EXPECT_EQ(readAs(s, &s.nschcode, "10", ground), "010");
    EXPECT_EQ(readAs(s, &s.nschcode, "12-34-015", ground), "015");
    EXPECT_EQ(readAs(s, &s.nschcode, "020", ground), "[Not a school of the district]");
    EXPECT_EQ(readAs(s, &s.nschcode, "Cedar", ground), "[Not a school of the district]");

    // Only the test name changes between these calls. 150 is refused for MAP, while 0732 passes
    // for SCReady and keeps its leading zero. With no test named, 732 is accepted.
    const auto score = [&](std::string_view test, std::string_view cell) {
        return readAs(s, &s.achievement[0].reading, cell, {.test = test});
    };
    EXPECT_EQ(score("MAP", "99"), "99");
    EXPECT_EQ(score("MAP", "150"), "[Out of range]");
    EXPECT_EQ(score("SCReady", "0732"), "0732");
    EXPECT_EQ(score("SCReady", "9999"), "[Out of range]");
    EXPECT_EQ(score("", "732"), "732");
}

} // namespace
} // namespace zarn

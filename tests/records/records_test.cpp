/*
 * Checks the table of student fields and the normalising of district numbers and school codes. The
 * field test ties each entry to a place, a unique name and a member of its own, by setting one
 * field at a time on a blank student and reading them all back. The other two tests run typed text
 * through one function and compare the result with a table.
 */
#include "records/district.h"
#include "records/school.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zarn {
namespace {

TEST(StudentFields, AreThe211InStoredOrderEachWithItsOwnMember) {
    const StudentFields& fields = studentFields();
    ASSERT_EQ(fields.size(), 211U);
    // Places count from 1 while the table is indexed from 0, hence place - 1 below. A field
    // inserted or dropped before a landmark shifts it and fails the test.
    const std::pair<int, std::string_view> landmarks[]{
        {1, "psid"},         {22, "nschcode"}, {27, "da01n"}, {66, "da05d"},
        {111, "db09d"},      {122, "pti_d"},   {135, "dbe"},  {142, "gtstatus"},
        {151, "artdanstat"}, {190, "artneva"}, {196, "cm1"},  {211, "sq09"}};
    for (const auto& [place, name] : landmarks) {
        EXPECT_EQ(fields[place - 1].name, name);
    }

    std::set<std::string> names;
    for (const StudentField& field : fields) {
        names.insert(field.name);
        Student student;
        // Each pass starts from a blank student, so a changed reading can come only from this
        // setter. Logical fields get T, and the rest share a text that must give a non-blank value
        // for their type.
        field.set(student,
                  toValue(field.type == FieldType::Logical ? "T" : "1/2/2020", field.type));
        const auto isSet = [&](const StudentField& f) {
            return f.get(student) != f.get(Student());
        };
        // A count of 0 means the getter doesn't see what its setter wrote; 2 means two fields
        // share one member.
        EXPECT_EQ(std::ranges::count_if(fields, isSet), 1) << field.name;
    }
    EXPECT_EQ(names.size(), fields.size());
}

TEST(DistrictNumber, GetsItsHyphen) {
    // Three digits get a leading zero before the hyphen goes in: 401 becomes 0401, then 04-01.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"40-12", "40-12"}, {"4012", "40-12"}, {" 4012", "40-12"},
        {"401", "04-01"},   {" 401", "04-01"}, {"XX-XX", "XX-XX"}};
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(normalisedDistrictNumber(typed), stored) << typed;
    }
}

TEST(SchoolCode, IsOneOfTheSchoolListOrLeftDistrict) {
    // All and Not stand in the list as choices for a report, so a cell holding either is refused
    // even though the entry is there.
    const std::vector<School> list{{"All", "Schools"},
                                   {"Not", "Including Left District"},
                                   {"00-00-000", "Left District"},
                                   {"12-34-010", "Alder Elementary"}};
    const std::pair<std::string_view, std::string_view> cases[]{
        {"12-34-010", "12-34-010"},
        {" \"12-34-010\" ", "12-34-010"},
        {"00-00-000", "00-00-000"},
        {"", "(empty)"},
        {"12-34-020", "[Not a school of the district]"},
        {"1234010", "[Not a school of the district]"},
        {"12-34-0100", "[Not a school of the district]"},
        {"010", "[Not a school of the district]"},
        {"All", "[Not a school of the district]"},
        {"Not", "[Not a school of the district]"}};
    for (const auto& [cell, read] : cases) {
        const Reading<SchoolCode> code = readSchoolCode(cell, list);
        const std::string shown = code.isRefused() ? "[" + std::string(code.reason) + "]"
                                  : code.value     ? code.value->str()
                                                   : "(empty)";
        EXPECT_EQ(shown, read) << cell;
    }
    // A student who has left keeps Left District's code, whatever became of the list.
    EXPECT_EQ(readSchoolCode("00-00-000", {}).value, SchoolCode(leftDistrictCode));
}

} // namespace
} // namespace zarn

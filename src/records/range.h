#pragma once

#include "records/school.h"

namespace zarn {

/// An item of a school picker: School::pickerText().
using SchoolChoice = Text<35>;

inline constexpr std::string_view allSchools = "All       Schools";

/// The students of one school choice and a span of grades, as the three pickers give it.
struct Range {
    SchoolChoice schoice = allSchools;
    Number<2> glchoice = 5;  ///< the low grade's row in the grade table, counted from 1
    Number<2> ghchoice = 15; ///< the high grade's row

    int lowGrade() const { return static_cast<int>(glchoice) - 3; }
    int highGrade() const { return static_cast<int>(ghchoice) - 3; }
    bool isInverted() const { return ghchoice < glchoice; }

    bool takesEverySchool() const { return schoice.beginsWith("All"); }
    bool takesAllButLeftDistrict() const { return schoice.beginsWith("Not"); }

    /// The one school that is chosen, when neither of the above holds.
    SchoolCode schoolCode() const { return schoice; }
};

} // namespace zarn

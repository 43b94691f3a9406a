// Everything that belongs to the reporting year this build serves, 2025-26. Next year's build
// begins here.
#pragma once

#include "core/date.h"
#include "core/readers.h"

#include <array>
#include <string_view>

namespace zarn::reporting_year {

/// The Form A year of a new data folder, and the Main Menu's reminder of it.
inline constexpr int formAYear = 2026;
inline constexpr std::string_view formAYearNote = "(Should be -> 2026 <- for 2025-26)";

/// An evaluation removes every result that is dated outside its window.
inline constexpr Period testWindow{{2000, 1, 1}, {2026, 6, 30}};
inline constexpr Period performanceWindow{{2010, 1, 1}, testWindow.last}; ///< GPA and tasks

/// A gifted student's services begin at the latest in the school year after this one, so no status
/// date lies beyond its end.
inline constexpr Date lastServicesDate{2027, 6, 30};

/// What a screen says to a date that would have results removed.
inline std::string keptOnlyWithin(Period window) {
    return "Only results dated " + window.first.text() + " to " + window.last.text() +
           " are kept. Enter a date within that window.";
}

/// The state test's scale scores have three digits, which its files may pad with a zero ("0732").
inline constexpr ScoreRange stateTestScale{100, 999, 4};

/// The lowest scale scores that meet the state test's cut.
struct Cut {
    int ela;
    int math;
};

struct YearCuts {
    int year; ///< of the date tested
    std::array<Cut, 6> grades3To8;
};

/// The cuts that decide dimension B.
inline constexpr std::array<YearCuts, 3> stateTestCuts{{
    {2023, {{{625, 616}, {706, 656}, {741, 686}, {753, 668}, {787, 688}, {819, 718}}}},
    {2024, {{{625, 647}, {683, 646}, {735, 700}, {752, 680}, {800, 691}, {798, 720}}}},
    {2025, {{{645, 626}, {723, 667}, {710, 685}, {738, 681}, {724, 691}, {746, 716}}}},
}};

/// The cuts of Form A's high-achievement count.
inline constexpr std::array<YearCuts, 2> formACuts{{
    {2021, {{{591, 598}, {671, 611}, {680, 688}, {700, 663}, {755, 682}, {770, 721}}}},
    {2022, {{{608, 615}, {672, 640}, {701, 683}, {711, 680}, {760, 686}, {775, 714}}}},
}};

} // namespace zarn::reporting_year

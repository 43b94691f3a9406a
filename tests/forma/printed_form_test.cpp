/*
 * Lays out page 1 of the printed Form A with the longest reporter details that fit their fields,
 * and asks the typesetter whether each still gets one line at its normal size.
 */
#include "forma/counters.h"
#include "forma/newly_identified.h"
#include "forma/printed_form.h"
#include "print/typesetter.h"
#include "support/district_fixture.h"
#include "support/reports.h"

namespace zarn {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

using PrintedFormA = DistrictTest;

// Page 1 at its fullest: the screened totals adjusted by the reporter add a row.
TEST_F(PrintedFormA, EachReporterLineStandsWholeOnOneLineAtFullSize) {
    const Reporter reporter{.g5 = std::string(50, 'W'), // the widest letter
                            .g6 = "Director of Gifted and Talented Programs, Pre-K-12",
                            .g7 = "maximiliana.wolfenbarger-montgomery@millbrooks.org",
                            .g8 = "Dr. Wilhelmina Wadsworth-Montgomery-Whittingham Jr"};
    const Period period = formAPeriod(today);
    const Screened screened = countScreened(store, period.first);
    // The adjustment of 3 is what brings in the extra row, and the assertion on the page text
    // below makes sure that it is there.
    const Report report =
        pbrkdwnbb(values, reporter, period,
                  nameCounters(pdwn(store, values.aform, period), screened, {.white = 3}));
    const Page page = report.page(0);
    ASSERT_THAT(textOf(page), HasSubstr("Adjustment by the reporter"));

    const Typesetter typesetter;
    for (const Text<50>& line : {reporter.g5, reporter.g6, reporter.g7, reporter.g8}) {
        ASSERT_EQ(line.str().size(), 50U);
        // Matches the whole text, so a line that was cut or joined to its label would not be
        // found.
        const auto placed = std::ranges::find(page.texts, line.str(), &PlacedText::text);
        ASSERT_NE(placed, page.texts.end());
        const FittedText fitted = typesetter.fit(*placed);
        // The same text and role in a box with ample room gives the full size. One line alone
        // would prove too little, as the text could have been shrunk to fit.
        const PlacedText unbounded{{0, 0, 1000, 100}, placed->text, placed->role};
        EXPECT_EQ(fitted.lines.size(), 1U) << line.str();
        EXPECT_EQ(fitted.size, typesetter.fit(unbounded).size) << line.str();
    }
    EXPECT_THAT(flawsOf(report), IsEmpty());
}

} // namespace
} // namespace zarn

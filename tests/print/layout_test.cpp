/*
 * Checks how lists and composed pages are divided, filled and fitted, mainly by comparing the
 * text, rows and scale of the finished pages. The list tests start from numbersUpTo and replace
 * only the parts they need, such as groups, entry heights or closing rows. A report builds its
 * pages when they are asked for, so the tests call page with an index that counts from zero, while
 * the printed numbers count from one. The last test goes below the pages, to the fitting of a
 * single text into its cell.
 */
#include "print/list.h"
#include "print/typesetter.h"
#include "support/reports.h"

#include <gmock/gmock.h>

namespace zarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const Heading heading{"Pine Hills", "Roster", {"All schools"}, {2026, 3, 15}};

// Each entry has one cell although the list has two columns; the missing name is printed as an
// empty cell, as in "50 | ".
PrintedList numbersUpTo(std::size_t count) {
    return {
        .heading = heading,
        .columns = {{"Number", 1, Align::Right}, {"Name", 5}},
        .count = count,
        .entry = [](std::size_t index) { return std::vector<Row>{Row{std::to_string(index)}}; }};
}

TEST(List, EachGroupStartsAPageAndShowsItsCount) {
    PrintedList list = numbersUpTo(51);
    // Entries 0 to 49 fill more than one page and entry 50 is alone in its group, so the third
    // page exists only because a new group starts a page.
    list.groupOf = [](std::size_t index) { return index < 50 ? "Alder" : "Birch"; };
    list.closing = {{"Grade 2", "7"}};
    const Report report = listReport(list);

    ASSERT_EQ(report.pageCount, 3);
    EXPECT_THAT(textOf(report.page(0)),
                AllOf(HasSubstr("Alder | 50 students\n"), Not(HasSubstr("Total"))));
    // A continued page repeats the group with its full count of 50, not with the number of entries
    // left on that page.
    EXPECT_THAT(textOf(report.page(1)), HasSubstr("Alder (continued) | 50 students\nNumber"));
    EXPECT_EQ(textOf(report.page(2)), "Pine Hills | 03/15/2026\n"
                                      "Roster\n"
                                      "All schools\n"
                                      "Birch | 1 student\n"
                                      "Number | Name\n"
                                      "50 | \n"
                                      "Total: 51 students\n"
                                      "Grade 2 | 7\n"
                                      "Gifted and Talented Program | Page 3 of 3\n");
    EXPECT_THAT(flawsOf(report), IsEmpty());
}

TEST(List, WhereverThePageEndsEveryEntryIsWholeAndTheTotalHasRoom) {
    // Entries are 1, 2 or 3 lines high in turn. Together with the rising count and the changing
    // orientation, the page ends at many different places within an entry.
    const auto linesOfEntry = [](std::size_t index) { return 1 + index % 3; };
    for (std::size_t count = 1; count < 50; ++count) {
        PrintedList list = numbersUpTo(count);
        list.orientation = count % 2 == 0 ? Orientation::Portrait : Orientation::Landscape;
        list.closing = {{"One", "1"}, {"Two", "2"}};
        list.linesOf = linesOfEntry;
        list.entry = [&](std::size_t index) {
            std::vector lines(linesOfEntry(index), Row{std::to_string(index), ""});
            // Marks the first line of each entry. A page whose first row lacks the mark would
            // begin in the middle of an entry.
            lines.front().back() = "first";
            return lines;
        };
        const Report report = listReport(list);

        std::vector<Row> expected;
        for (std::size_t index = 0; index < count; ++index) {
            std::ranges::copy(list.entry(index), std::back_inserter(expected));
        }
        EXPECT_EQ(tableRowsOf(report), expected);
        for (std::size_t index = 0; index < report.pageCount; ++index) {
            const Page page = report.page(index);
            EXPECT_EQ(tableRowsOf(page).at(0).back(), "first") << count;
            // A scale of 1 means that the closing rows got their room by a page break and not by
            // making the page smaller.
            EXPECT_EQ(page.texts.back().scale, 1) << count;
        }
    }
}

TEST(List, FetchesOnlyTheEntriesOfTheWantedPage) {
    std::size_t fetched = 0;
    PrintedList list = numbersUpTo(100'000);
    // Each entry is a single row, so the number of calls can be compared directly with the number
    // of rows on the page.
    list.entry = [&](std::size_t) { return ++fetched, std::vector<Row>(1); };
    const Report report = listReport(list);
    // Making the report must fetch nothing, even to count its pages; only asking for a page may
    // call entry.
    EXPECT_EQ(fetched, 0);
    const Page page = report.page(1000);
    EXPECT_EQ(fetched, tableRowsOf(page).size());
}

TEST(List, AnEmptyOneSaysSoUnderItsHeading) {
    PrintedList list = numbersUpTo(0);
    // The group is set although there is no entry to ask it for. No group line may appear between
    // the heading and the columns.
    list.groupOf = [](std::size_t) { return "Alder"; };
    EXPECT_THAT(textOf(listReport(list)),
                AllOf(HasSubstr("All schools\nNumber | Name\nNo students to list.\n"),
                      HasSubstr("Page 1 of 1")));
}

TEST(Composer, APageThatHoldsTooMuchIsMadeSmallerAsAWhole) {
    const Report report =
        composedReport(heading, Orientation::Portrait, 1, [](Composer& page, std::size_t) {
            // The parts are unequal, 50 rows against 5, so the higher one decides where the
            // paragraph goes and how far the whole page must shrink.
            page.sideBySide(2, [&](std::size_t part) {
                page.table({.columns = {{"Grade"}, {"Boys"}, {"Girls"}},
                            .spans = {{"", 1}, {"Served", 2}},
                            .rows = std::vector<TableRow>(part == 0 ? 50 : 5, {{"3", "1", "2"}})});
            });
            page.paragraph("The end");
        });
    EXPECT_THAT(flawsOf(report), IsEmpty());
    EXPECT_THAT(textOf(report), HasSubstr("The end\nGifted and Talented Program"));
}

TEST(Typesetter, ShrinksThenWrapsThenCutsVisibly) {
    const Typesetter typesetter;
    const std::string name = "Featherstonehaugh, Maximiliana";
    const auto fitted = [&](double share) {
        // The width is a share of what the name needs at full size, while the height stays that of
        // one table row: 1.01 just fits, 0.9 needs smaller letters, 0.5 two lines, and 0.2 is too
        // narrow for the whole name.
        const double width = typesetter.widthOf(name, TextRole::Cell) * share;
        return typesetter.fit({{0, 0, width, tableRowHeight}, name});
    };
    EXPECT_EQ(fitted(1.01).size, 9);
    EXPECT_LT(fitted(0.9).size, 9);
    EXPECT_EQ(fitted(0.9).lines.size(), 1);
    EXPECT_THAT(fitted(0.5).lines, ElementsAre("Featherstonehaugh,", "Maximiliana"));
    EXPECT_FALSE(fitted(0.5).isCut);
    EXPECT_TRUE(fitted(0.2).isCut);
    // A cut text must end in an ellipsis, so that a reader can see that something is missing.
    EXPECT_TRUE(fitted(0.2).lines.back().endsWith(u'…'));
}

} // namespace
} // namespace zarn

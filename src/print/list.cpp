/*
 * Splits a list's entries into pages and makes a Report that composes each page on demand.
 * listReport runs groupsOf and then paginate, which need only counts and headings, and moves their
 * results into the function that draws page n. The heights that paginate reserves have to match
 * what tableOf and composeEnding later put on the page, or the content runs past the body.
 */
#include "print/list.h"

#include <algorithm>

namespace zarn {
namespace {

constexpr double totalHeight = 8 + Composer::sectionHeight;

struct Group {
    std::string heading;
    std::size_t first = 0;
    std::size_t count = 0;
};

/// The entries of one page.
struct Stretch {
    std::size_t group = 0;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Only neighbours with equal headings are joined: headings A, A, B, A give three groups, starting
// at 0, 2 and 3. An empty list still gets one group, and so a page on which to say that nothing is
// listed.
std::vector<Group> groupsOf(const PrintedList& list) {
    if (!list.groupOf || list.count == 0) {
        return {{"", 0, list.count}};
    }
    std::vector<Group> groups;
    for (std::size_t index = 0; index < list.count; ++index) {
        std::string heading = list.groupOf(index);
        if (groups.empty() || groups.back().heading != heading) {
            groups.push_back({std::move(heading), index});
        }
        ++groups.back().count;
    }
    return groups;
}

// The last entry takes the total along, which so never stands alone on a page.
double heightOfEntry(const PrintedList& list, std::size_t index) {
    const std::size_t lines = list.linesOf ? std::max<std::size_t>(list.linesOf(index), 1) : 1;
    const double ending = totalHeight + 2 + list.closing.size() * Composer::factHeight;
    return lines * tableRowHeight + (index + 1 == list.count ? ending : 0);
}

std::vector<Stretch> paginate(const PrintedList& list, const std::vector<Group>& groups) {
    const double room = bodyOf(list.heading, list.orientation).height -
                        heightOfHeadings(list.columns, list.spans) -
                        (list.groupOf ? Composer::sectionHeight : 0);
    std::vector<Stretch> pages;
    for (std::size_t number = 0; number < groups.size(); ++number) {
        const Group& group = groups[number];
        pages.push_back({number, group.first});
        double used = 0;
        for (std::size_t index = group.first; index < group.first + group.count; ++index) {
            const double height = heightOfEntry(list, index);
            // An entry that alone is taller than the room stays on the page it opens; without the
            // test of `used`, an empty page would come before it. With 100 points of room, six
            // entries of 15 take 90, and the seventh, reaching 105, opens a new page.
            if (used > 0 && used + height > room) {
                pages.push_back({number, index});
                used = 0;
            }
            used += height;
            ++pages.back().count;
        }
    }
    return pages;
}

PrintedTable tableOf(const PrintedList& list, const Stretch& stretch) {
    PrintedTable table{list.columns, list.spans};
    for (std::size_t index = stretch.first; index < stretch.first + stretch.count; ++index) {
        RowKind kind = RowKind::Plain;
        // Every row that the entry returns is drawn, while paginate reserved room for what linesOf
        // said, so the two must agree.
        for (Row& line : list.entry(index)) {
            table.rows.push_back({std::move(line), kind});
            kind = RowKind::Further;
        }
    }
    return table;
}

void composeEnding(Composer& page, const PrintedList& list) {
    page.section(list.count == 0 ? "No " + list.noun + "s to list."
                                 : "Total: " + counted(list.count, list.noun));
    page.facts(list.closing, 1);
}

} // namespace

Report listReport(PrintedList list) {
    std::vector<Group> groups = groupsOf(list);
    std::vector<Stretch> pages = paginate(list, groups);
    const std::size_t pageCount = pages.size();
    // Copied out first, because the list is moved into the function below.
    const Heading heading = list.heading;
    const Orientation orientation = list.orientation;
    auto compose = [list = std::move(list), groups = std::move(groups),
                    pages = std::move(pages)](Composer& page, std::size_t index) {
        const Stretch& stretch = pages.at(index);
        const Group& group = groups[stretch.group];
        if (list.groupOf && list.count > 0) {
            // The count is that of the whole group, not of the part on this page.
            page.section(group.heading + (stretch.first == group.first ? "" : " (continued)"),
                         counted(group.count, list.noun));
        }
        page.table(tableOf(list, stretch));
        if (index + 1 == pages.size()) {
            composeEnding(page, list);
        }
    };
    return composedReport(heading, orientation, pageCount, std::move(compose));
}

} // namespace zarn

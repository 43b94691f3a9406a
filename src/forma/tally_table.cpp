/*
 * Builds a printed table from tallies, turning each into four figures and keeping a running sum
 * for the total row.
 */
#include "forma/tally_table.h"

#include <algorithm>

namespace zarn {

// Without groups there is still one sum, so such a table takes one tally a row.
TallyTable::TallyTable(const std::string& labelHeading, double labelWidth, const Row& groups)
    : sums_(std::max<std::size_t>(groups.size(), 1)) {
    // Rows of small figures read well a point closer, and so page 1 keeps room for the reporter's
    // lines and an adjusted total.
    table_.rowHeight = tableRowHeight - 1;
    const Row figures{"White", "Black", "Other", "Total"};
    table_.columns.push_back({labelHeading, labelWidth});
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        for (const std::string& figure : figures) {
            table_.columns.push_back({figure, 1, Align::Right});
        }
    }
    // The empty span stands over the label column and keeps each group's heading above its own
    // four figures.
    if (!groups.empty()) {
        table_.spans.emplace_back();
    }
    for (const std::string& group : groups) {
        table_.spans.push_back({group, figures.size()});
    }
}

void TallyTable::add(const std::string& label, const std::vector<Tally>& tallies, RowKind kind) {
    Row cells{label};
    for (const Tally& tally : tallies) {
        for (const std::int64_t figure : {tally.white, tally.black, tally.other, tally.total()}) {
            cells.push_back(std::to_string(figure));
        }
    }
    table_.rows.push_back({cells, kind});
    std::ranges::transform(sums_, tallies, sums_.begin(), std::plus{});
}

// The total goes through `add` and so enters the sums as well. Call this once, after the last row:
// rows of 10 and 5 print 15, but leave 30 in the sum.
void TallyTable::addTotal(const std::string& label) {
    add(label, std::vector(sums_), RowKind::Total);
}

} // namespace zarn

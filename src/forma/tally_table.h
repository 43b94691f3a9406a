#pragma once

#include "forma/tally.h"
#include "print/table.h"

namespace zarn {

/// A printed table in which every tally fills four columns: White, Black, Other and their total.
class TallyTable {
public:
    /// `groups` head the tallies of a row; a table of one tally a row needs none. `labelWidth` is
    /// measured in columns of figures.
    TallyTable(const std::string& labelHeading, double labelWidth, const Row& groups = {});

    void add(const std::string& label, const std::vector<Tally>& tallies,
             RowKind kind = RowKind::Plain);

    /// Adds the sum of the rows so far.
    void addTotal(const std::string& label);

    const PrintedTable& printed() const { return table_; }

private:
    PrintedTable table_;
    std::vector<Tally> sums_;
};

} // namespace zarn

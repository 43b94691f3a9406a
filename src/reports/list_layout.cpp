/*
 * Joins sets of detail lines, and turns a set into the test of who has at least one line.
 */
#include "reports/list_layout.h"

namespace zarn {

Criterion hasAnyOf(const DetailLines& lines) {
    std::vector<Criterion> criteria;
    for (const DetailLine& line : lines) {
        criteria.push_back(line.when);
    }
    return anyOf(std::move(criteria));
}

DetailLines operator+(DetailLines lines, const DetailLines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

} // namespace zarn

/*
 * Splits the text of a shipped table into rows and joined items at its first use, then hands out
 * references to that one result. Both public functions go through parsedOnce, whose map is keyed
 * by the table's whole text.
 */
#include "records/code_tables.h"

#include <map>
#include <mutex>

namespace zarn {
namespace {

struct Parsed {
    std::vector<Row> rows;
    Row items;
};

Parsed parsed(std::string_view table) {
    if (table.ends_with('\n')) {
        table.remove_suffix(1);
    }
    Parsed tables;
    for (const std::string& line : split(table, '\n')) {
        tables.rows.push_back(split(line, '\t'));
        tables.items.push_back(join(tables.rows.back(), " "));
    }
    return tables;
}

// Each table is parsed once: a code is read in every row of a file.
const Parsed& parsedOnce(std::string_view table) {
    static std::mutex guard;
    static std::map<std::string, Parsed, std::less<>> tables;
    const std::scoped_lock lock(guard);
    auto found = tables.find(table);
    if (found == tables.end()) {
        // A map's entries stay where they are when others are added, and none is erased here, so
        // references given out earlier outlast the lock.
        found = tables.emplace(std::string(table), parsed(table)).first;
    }
    return found->second;
}

} // namespace

const std::vector<Row>& shippedRows(std::string_view table) {
    return parsedOnce(table).rows;
}

const Row& shippedItems(std::string_view table) {
    return parsedOnce(table).items;
}

} // namespace zarn

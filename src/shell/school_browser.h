#pragma once

#include "shell/browsing.h"
#include "store/store.h"

#include <optional>

namespace zarn {

/// One of the district's own schools at a time, in code order, and after them the rows that have
/// no code yet. There is always one: where the table has none, a blank row is added. An operation
/// that fails leaves the same school current.
class SchoolBrowser {
public:
    explicit SchoolBrowser(Store& store);

    /// The current school, to be edited and then kept.
    School& school() { return school_; }
    void keep() { store_.schadd.save(id_, school_); }

    /// The name of another school of the list whose code is `code`; nullopt if none has it. A
    /// row that has no name yet is "another school".
    std::optional<std::string> holderOf(std::string_view code) const;

    Place place() const;
    void move(Move move);
    void add();

    /// Goes on to the school before; from either end of the list, to the first.
    void remove();

private:
    RecordId firstOrBlank();
    std::vector<RecordId> browsingOrder() const;
    RecordId destination(Move move) const;
    void goTo(RecordId id);

    Store& store_;
    RecordId id_ = 0;
    School school_;
};

/// Drops the district's schools that lack a code or a name, and rebuilds the school list.
void tidySchools(Store& store);

} // namespace zarn

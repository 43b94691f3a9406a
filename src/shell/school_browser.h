#pragma once

#include "shell/browsing.h"
#include "store/store.h"

#include <optional>
#include <set>

namespace zarn {

/// One of the district's own schools at a time, in code order, and after them the rows that have
/// no code yet. There is always one: where the table has none, a blank row is added. An operation
/// that fails leaves the same school current.
class SchoolBrowser {
public:
    explicit SchoolBrowser(Store& store);

    /// The current school, to be edited and then kept.
    School& school() { return school_; }
    RecordId id() const { return id_; }
    void keep() { store_.schadd.save(id_, school_); }

    /// Shows the current school as it is stored.
    void reload() { goTo(id_); }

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

/// A school of the list, as it stood when the screen opened, and how many students are there.
struct HeldSchool {
    RecordId id = 0;
    School school;
    std::size_t students = 0;
    std::optional<School> now; ///< its row as it stands, where it is not being deleted
};

/// The schools of the list that students are at, and which of them the list is losing: a school
/// whose row has been deleted, or has lost its name or its code, is taken off the list when the
/// screen closes. Its students keep its code, which is then no school of the district. A school
/// whose code another school of the list has taken on is not lost.
class HeldSchools {
public:
    explicit HeldSchools(Store& store);

    /// Those that the list is losing, but for those let go; given `deleting`, once that row is
    /// deleted too. A school let go that is back on the list is asked about again.
    std::vector<HeldSchool> leaving(std::optional<RecordId> deleting = {});

    /// The user has agreed that the list lose it.
    void letGo(const HeldSchool& school) { letGo_.insert(school.id); }

    /// Puts the school's row back as it stood.
    void putBack(const HeldSchool& school) { store_.schadd.save(school.id, school.school); }

private:
    Store& store_;
    std::vector<HeldSchool> held_;
    std::set<RecordId> letGo_;
};

/// Drops the district's schools that lack a code or a name, and rebuilds the school list.
void tidySchools(Store& store);

} // namespace zarn

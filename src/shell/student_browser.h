#pragma once

#include "shell/browsing.h"
#include "store/store.h"

namespace zarn {

/// Whether a student may be added: the range takes every school and at least grades 2 to 12.
bool allowsAdding(const Range& range);

std::optional<RecordId> firstStudent(const Store& store, const Range& range);

/// Stores a blank student who was last updated today.
RecordId addStudent(Store& store, Date today);

/// Years and months, as "10y4m", whatever the day of the month. Blank for an empty birthdate and
/// for one to come.
std::string ageText(Date dob, Date today);

/// The student on the screen, among those of a range in name order. One who is new, or was edited
/// out of the range, stays current until the next move. An operation that fails leaves the same
/// student current, as stored.
class StudentBrowser {
public:
    StudentBrowser(Store& store, const Range& range, RecordId start);

    const Range& range() const { return range_; }

    /// The current student, to be edited and then kept.
    Student& student() { return student_; }
    void keep();

    /// Stores the outcome of `change` and makes it current.
    void change(const StudentTable::Change& change);

    /// Stores `cm` anew, from the comment lines.
    void noteComments();

    Place place() const;
    void goTo(RecordId id) { student_ = store_.gtdata.fetch(id); }

    /// A step past an end of the range stops at that end.
    void move(Move move);

    /// Deletes the student and goes on to the one before, else the one after, else a blank one.
    void remove(Date today);

private:
    std::optional<RecordId> neighbour(Direction direction) const;
    std::optional<RecordId> end(Direction direction) const;

    Store& store_;
    Range range_;
    Student student_;
};

} // namespace zarn

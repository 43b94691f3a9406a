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

/// A result that holds a score but lacks its date or its test name, which the next evaluation
/// would remove; or a referral without its date, which the referral list and Form A would not
/// count. The student is neither evaluated nor left while one is on the screen.
struct UnkeptResult {
    std::string row;       ///< as the screen names it, "Aptitude row Enter->"
    std::string_view lack; ///< "date" or "test name"
    FieldRef missing;      ///< the field that lacks

    std::string why() const;
};

/// The first such result of the student, in the screen's order, if there is one. Column G counts
/// only where the screen shows it: elsewhere the user could not empty it.
std::optional<UnkeptResult> unkeptResult(Student& student, bool showsColumnG);

/// Why a result's date is refused, since the next evaluation would remove the result; empty for a
/// date within `window`, and for none, which only a result without a score may have.
std::string objectionToResultDate(Date date, Period window);

/// Why Student Data would refuse what turned `before` into `after`: a result's date changed to one
/// outside its window, or a result left by the change without its date or test name. Empty if it
/// would take it. Column G counts as in `unkeptResult`.
std::string objectionToChange(Student& before, Student& after, bool showsColumnG);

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

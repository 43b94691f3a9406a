/*
 * Holds a copy of one student and steps it through a range by asking the store for walks of a
 * single record. Edits are made to the copy, and whatever the store returns from a change or fetch
 * replaces it, so a call that throws leaves the copy as it was.
 */
#include "shell/student_browser.h"

#include <algorithm>

namespace zarn {
namespace {

std::optional<RecordId> firstOf(const std::vector<RecordId>& ids) {
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

} // namespace

bool allowsAdding(const Range& range) {
    return range.takesEverySchool() && range.lowGrade() <= 2 && range.highGrade() == 12;
}

std::optional<RecordId> firstStudent(const Store& store, const Range& range) {
    return firstOf(store.gtdata.walk(range, Direction::Forward, std::nullopt, 1));
}

RecordId addStudent(Store& store, Date today) {
    return store.gtdata.add({.l_update = today});
}

std::string ageText(Date dob, Date today) {
    if (dob.empty() || dob > today) {
        return {};
    }
    // The day is left out: 20 June 2010 to 1 October 2020 gives 10 - 6 + 120 = 124 months,
    // "10y4m". The check above keeps the count from going negative.
    const int months = today.month() - dob.month() + 12 * (today.year() - dob.year());
    return std::to_string(months / 12) + "y" + std::to_string(months % 12) + "m";
}

StudentBrowser::StudentBrowser(Store& store, const Range& range, RecordId start)
    : store_(store), range_(range), student_(store.gtdata.fetch(start)) {}

void StudentBrowser::keep() {
    change([this](Student& stored) { stored = student_; });
}

void StudentBrowser::change(const StudentTable::Change& change) {
    // The whole copy is replaced by the stored outcome, so edits not yet passed to keep are lost
    // unless the change itself writes them.
    student_ = store_.gtdata.change(student_.id, change);
}

void StudentBrowser::noteComments() {
    const bool hasComments = std::ranges::any_of(
        student_.comments, [](const auto& line) { return !beginsWithBlanks(line, 5); });
    if (student_.cm != hasComments) {
        change([=](Student& student) { student.cm = hasComments; });
    }
}

Place StudentBrowser::place() const {
    return placeOf(student_.id, end(Direction::Backward), end(Direction::Forward));
}

void StudentBrowser::move(Move move) {
    const Direction direction =
        move == Move::Next || move == Move::Bottom ? Direction::Forward : Direction::Backward;
    const bool isStep = move == Move::Next || move == Move::Prior;
    const std::optional<RecordId> step = isStep ? neighbour(direction) : std::nullopt;
    // With no neighbour, a step falls back to the end it was heading for, and in an empty range to
    // the current student.
    goTo(step ? *step : end(direction).value_or(student_.id));
}

void StudentBrowser::remove(Date today) {
    Student successor;
    // The deletion and the choice of successor succeed or fail together. The current student is
    // replaced only after the transaction, so a failure inside leaves it alone.
    store_.transaction([&] {
        store_.gtdata.change(student_.id, [=](Student& student) { student.markDeleted(today); });
        const std::optional<RecordId> before = neighbour(Direction::Backward);
        const std::optional<RecordId> beside = before ? before : neighbour(Direction::Forward);
        successor = store_.gtdata.fetch(beside ? *beside : store_.gtdata.add({}));
    });
    student_ = successor;
}

std::optional<RecordId> StudentBrowser::neighbour(Direction direction) const {
    return firstOf(store_.gtdata.walk(range_, direction, student_.id, 1));
}

// The student at which a walk in this direction ends.
std::optional<RecordId> StudentBrowser::end(Direction direction) const {
    const Direction inward =
        direction == Direction::Forward ? Direction::Backward : Direction::Forward;
    // Walking inward without a starting record meets the end first: the last student is the first
    // one of a backward walk.
    return firstOf(store_.gtdata.walk(range_, inward, std::nullopt, 1));
}

} // namespace zarn

#include "shell/student_browser.h"

#include "records/reporting_year.h"
#include "ui/entry.h"

#include <algorithm>

namespace zarn {
namespace {

std::optional<RecordId> firstOf(const std::vector<RecordId>& ids) {
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

// The referral, among the rows that a student can't be left without.
constexpr std::string_view referral = "The referral";

// A row of results as the screen names it, with the fields that an evaluation asks of it before it
// keeps it, and the window within which it keeps it.
struct ScoredRow {
    std::string name;
    bool holdsScore;
    std::optional<FieldRef> testName;
    FieldRef date;
    Period window;
};

template <class Results, class HoldsScore>
void addRows(std::vector<ScoredRow>& rows, std::string_view kind, Results& results,
             HoldsScore holdsScore) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string row = i + 1 == results.size() ? "Enter->" : std::to_string(i + 1);
        rows.push_back({std::string(kind) + " row " + row, holdsScore(results[i]), results[i].name,
                        results[i].date, reporting_year::testWindow});
    }
}

std::vector<ScoredRow> scoredRows(Student& student, bool showsColumnG) {
    using reporting_year::performanceWindow;
    std::vector<ScoredRow> rows;
    addRows(rows, "Aptitude", student.aptitude, [=](const AptitudeResult& result) {
        return !result.composite.empty() || !result.verbal.empty() || !result.nonverbal.empty() ||
               !result.quantitative.empty() || (showsColumnG && !result.other.empty());
    });
    addRows(rows, "Achievement", student.achievement, [](const AchievementResult& result) {
        return !result.reading.empty() || !result.math.empty();
    });
    rows.push_back(
        {"the GPA", !student.pd_gr.empty(), std::nullopt, student.pd_gr_d, performanceWindow});
    for (const auto& [name, task] : {std::pair{"Performance Task Pri", &student.ptp},
                                     {"Performance Task Int", &student.pti}}) {
        rows.push_back({name, !task->verbal.empty() || !task->nonverbal.empty(), std::nullopt,
                        task->date, performanceWindow});
    }
    return rows;
}

bool isEmpty(const FieldRef& field) {
    return beginsWithBlanks(toText(field.get()));
}

std::optional<UnkeptResult> unkeptIn(const ScoredRow& row) {
    if (!row.holdsScore) {
        return std::nullopt;
    }
    if (isEmpty(row.date)) {
        return UnkeptResult{row.name, "date", row.date};
    }
    if (row.testName && isEmpty(*row.testName)) {
        return UnkeptResult{row.name, "test name", *row.testName};
    }
    return std::nullopt;
}

Date dateIn(const ScoredRow& row) {
    return std::get<Date>(row.date.get());
}

} // namespace

std::optional<UnkeptResult> unkeptResult(Student& student, bool showsColumnG) {
    for (const ScoredRow& row : scoredRows(student, showsColumnG)) {
        if (std::optional<UnkeptResult> unkept = unkeptIn(row)) {
            return unkept;
        }
    }
    if (student.refrd && student.refrd_d.empty()) {
        return UnkeptResult{std::string(referral), "date", student.refrd_d};
    }
    return std::nullopt;
}

std::string objectionToResultDate(Date date, Period window) {
    return date.empty() || window.contains(date)
               ? ""
               : reporting_year::keptOnlyWithin(window) + std::string(takeBackHint);
}

// A row that lacked its date or test name before the change is left as it was.
std::string objectionToChange(Student& before, Student& after, bool showsColumnG) {
    const std::vector<ScoredRow> was = scoredRows(before, showsColumnG);
    const std::vector<ScoredRow> is = scoredRows(after, showsColumnG);
    for (std::size_t i = 0; i < is.size(); ++i) {
        if (dateIn(is[i]) != dateIn(was[i])) {
            if (std::string why = objectionToResultDate(dateIn(is[i]), is[i].window);
                !why.empty()) {
                return why;
            }
        }
    }
    for (std::size_t i = 0; i < is.size(); ++i) {
        if (const std::optional<UnkeptResult> unkept = unkeptIn(is[i]);
            unkept && !unkeptIn(was[i])) {
            return unkept->why();
        }
    }
    return {};
}

std::string UnkeptResult::why() const {
    if (row == referral) {
        return "The student is marked referred but the referral has no date, and the referral "
               "list and Form A count a referral by its date. Enter it, or set Referred to F.";
    }
    return row + " holds a score but no " + std::string(lack) +
           ", and an evaluation would remove it. Enter it, or empty the row.";
}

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
    const int months = today.month() - dob.month() + 12 * (today.year() - dob.year());
    return std::to_string(months / 12) + "y" + std::to_string(months % 12) + "m";
}

StudentBrowser::StudentBrowser(Store& store, const Range& range, RecordId start)
    : store_(store), range_(range), student_(store.gtdata.fetch(start)) {}

void StudentBrowser::keep() {
    change([this](Student& stored) { stored = student_; });
}

void StudentBrowser::change(const StudentTable::Change& change) {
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
    goTo(step ? *step : end(direction).value_or(student_.id));
}

void StudentBrowser::remove(Date today) {
    Student successor;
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
    return firstOf(store_.gtdata.walk(range_, inward, std::nullopt, 1));
}

} // namespace zarn

// What the screens that edit a student refuse. Each rule is one function: Student Data asks it as a
// value is typed or chosen, or as the student is left, and View All Data asks it of every edit, so
// that both refuse a value for the same reason and with the same line. A value is read by the
// reader of its kind, the one that the imports read it by.
#pragma once

#include "store/store.h"

#include <optional>

namespace zarn {

/// What the rules ask beyond the student: the other students, the school list and today.
struct Surroundings {
    const Store& store;
    Date today;
};

/// Why a screen refuses `value` for `field`, a member of `student`, before it stores it; empty if
/// it takes it:
/// - a score that its reader refuses: an aptitude score is a percentile, an achievement score one
///   too or, where its row's test is a state test, a scale score of that test, and either while
///   the row names no test, so that a row may be filled from its scores first;
/// - a test name that its row's scores do not fit, since they were typed for another kind of test;
/// - a grade, a GPA or a school code that its reader refuses, and a school code emptied;
/// - a PS ID below 1000, and a PS ID or State ID that another student holds, since an import by
///   that ID would reach only one of the two;
/// - a result's date outside its window, which the next evaluation would have removed the result
///   for; a DU after today; and a referral date emptied while the student is marked referred.
std::string objectionToValue(Student& student, const FieldRef& field, const Value& value,
                             const Surroundings& around);

/// What View All Data stores for the text typed into `field`, a member of `student`: what the
/// reader of the field's kind reads ("5th" is grade 5, " 097" the percentile 97), where it reads
/// it; else the text as it was typed.
std::string typedText(Student& student, const FieldRef& field, std::string_view typed,
                      const Surroundings& around);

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

/// Why View All Data refuses what turned `before` into `after`, beyond the value itself: a result
/// or a referral left by the change without its date or test name, which Student Data would not
/// let the student be left with. Empty if it takes it. Column G counts as in `unkeptResult`.
std::string objectionToChange(Student& before, Student& after, bool showsColumnG);

} // namespace zarn

// What the screens that edit a student refuse. A value is read by the reader of the kind that the
// student's field list gives its field, the one that the imports read it by; each rule beyond the
// value is one function. Student Data asks them as a value is typed or chosen, or as the student is
// left, and View All Data asks them of every edit, so that both refuse a value for the same reason
// and with the same line.
#pragma once

#include "store/store.h"
#include "ui/control.h"

#include <optional>

namespace zarn {

/// What the rules ask beyond the student: the other students, the school list and today.
struct Surroundings {
    const Store& store;
    Date today;
};

/// What a text typed into `field`, a member of `student`, reads as on Student Data, its small
/// screens and View All Data: what the reader of the kind that the student's field list gives the
/// field reads in it, with the school list, the district and an achievement score's row's test
/// beside it, as every import reads the same field. A refusal names the field by `label`, as the
/// screen shows it. None for a field that is not the student's.
std::optional<TypedReading> readTyped(Student& student, const FieldRef& field,
                                      std::string_view typed, std::string_view label,
                                      const Surroundings& around);

/// Why a screen refuses `value`, as its field's reader read it, for `field`, a member of `student`,
/// which the screen shows as `label`, before it stores it; empty if it takes it. These are the
/// rules beyond the value itself:
/// - the record's own (store/record_rules.h), whose refusal names the field first: a PS ID or
///   State ID that another student holds, deleted students counted; a birth date, a referral,
///   screening or eligibility date or a result's date after today; a status date past the school
///   year after this one;
/// - a test name that its row's scores do not fit, since they were typed for another kind of test;
/// - a school code emptied;
/// - a PS ID below 1000;
/// - a result's date outside its window, which the next evaluation would have removed the result
///   for; a DU after today; and a referral date emptied while the student is marked referred.
std::string objectionToValue(Student& student, const FieldRef& field, const Value& value,
                             std::string_view label, const Surroundings& around);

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

#pragma once

#include "records/student_fields.h"

#include <functional>

namespace zarn {

/// A test on a student, with the fields that it reads. A list is selected from those fields alone,
/// which is several times quicker than reading whole records. The default takes everyone.
struct Criterion {
    StudentFields fields;
    std::function<bool(const Student&)> holds = [](const Student&) { return true; };
};

/// Tests one member: `where(&Student::aform, [](auto year) { return year == 2026; })`.
template <FieldMember Member, class Test>
Criterion where(Member Student::*member, Test test) {
    const Student s;
    return {fieldsOf(s, s.*member), [=](const Student& student) { return test(student.*member); }};
}

/// Tests one member of an artistic area.
template <FieldMember Member, class Test>
Criterion where(Art art, Member ArtisticArea::*member, Test test) {
    const Student s;
    return {fieldsOf(s, s.arts[art].*member),
            [=](const Student& student) { return test(student.arts[art].*member); }};
}

// Tests for `where`.

inline auto beginsWith(std::string_view prefix) {
    return [prefix = std::string(prefix)](const auto& text) { return text.beginsWith(prefix); };
}

template <class Wanted>
auto equals(Wanted wanted) {
    return [wanted](const auto& value) { return value == wanted; };
}

inline auto within(Period period) {
    return [period](Date date) { return period.contains(date); };
}

Criterion allOf(std::vector<Criterion> criteria);
Criterion anyOf(std::vector<Criterion> criteria);

/// The same question about each of the artistic areas.
using AreaCriterion = std::function<Criterion(Art)>;

Criterion inAnyArea(const AreaCriterion& criterion);

} // namespace zarn

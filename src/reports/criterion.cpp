/*
 * Combines criteria into one that reads the fields of all its parts, so that a selection by those
 * fields alone has what each part needs.
 */
#include "reports/criterion.h"

#include <algorithm>

namespace zarn {
namespace {

// A field that several criteria read is kept once, by name, in the order first met.
StudentFields fieldsOfAll(const std::vector<Criterion>& criteria) {
    StudentFields fields;
    for (const Criterion& criterion : criteria) {
        for (const StudentField& field : criterion.fields) {
            if (std::ranges::find(fields, field.name, &Column::name) == fields.end()) {
                fields.push_back(field);
            }
        }
    }
    return fields;
}

} // namespace

// The fields are gathered before the vector is moved, since braces evaluate left to right. No
// criteria at all take everyone.
Criterion allOf(std::vector<Criterion> criteria) {
    return {fieldsOfAll(criteria), [criteria = std::move(criteria)](const Student& student) {
                return std::ranges::all_of(criteria, [&](auto& c) { return c.holds(student); });
            }};
}

// No criteria at all take nobody.
Criterion anyOf(std::vector<Criterion> criteria) {
    return {fieldsOfAll(criteria), [criteria = std::move(criteria)](const Student& student) {
                return std::ranges::any_of(criteria, [&](auto& c) { return c.holds(student); });
            }};
}

Criterion inAnyArea(const AreaCriterion& criterion) {
    return anyOf({criterion(Dance), criterion(Drama), criterion(Music), criterion(VisualArts)});
}

} // namespace zarn

// How the program's values appear in a failed test.
#pragma once

#include "records/student_fields.h"

#include <ostream>

namespace zarn {

// GoogleTest finds PrintTo through the namespace of the type, so these overloads must stay in
// zarn. The quotes show blanks at either end.
template <std::size_t Width>
void PrintTo(const Text<Width>& text, std::ostream* out) {
    *out << '"' << text.view() << '"';
}

template <int Digits>
void PrintTo(const Number<Digits>& number, std::ostream* out) {
    *out << std::int64_t{number};
}

inline void PrintTo(const Date& date, std::ostream* out) {
    *out << (date.empty() ? "(no date)" : date.text());
}

inline void PrintTo(const Student& student, std::ostream* out) {
    // Fields equal to a blank student's are left out, so a failure shows just those that were set.
    const Student blank;
    *out << "#" << student.id << (student.deleted ? " deleted" : "");
    for (const StudentField& field : studentFields()) {
        if (field.get(student) != field.get(blank)) {
            *out << " " << field.name << "=" << toText(field.get(student));
        }
    }
}

} // namespace zarn

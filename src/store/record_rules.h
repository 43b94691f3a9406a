// What a student's record may never hold, whichever road writes it: an import, a restore, a tool
// or a screen. Each road asks these rules and answers a breach in its own way (a roster holds the
// row back, a restore is refused whole, a screen refuses the value), but the rule and its words
// stand here once.
//
// - One PowerSchool ID, and one State ID other than 0, belong to one student: an import by that ID
//   reaches every student who holds it. A student marked deleted keeps his IDs until End of Year
//   removes him, since Recover Deleted Students can bring him back, so he counts.
// - A birth date, a referral, screening or eligibility date, and a result's date can't lie after
//   today.
// - A student's school code is one of the school list, or Left District's (`readSchoolCode`).
#pragma once

#include "store/student_table.h"

#include <optional>

namespace zarn {

/// "PowerSchool ID" or "State ID".
std::string_view idName(Key key);

/// The student whom a reason names: "Keira Abbott", or "a student without a name".
std::string nameOf(const Student& student);

/// Why a student can't hold `id` by `key`, where another does: "PowerSchool ID 100164 is Keira
/// Abbott's", and for one marked deleted "..., who is deleted and can be recovered". Empty where
/// nobody but `self` holds it, and for 0, which is nobody's.
std::string objectionToHeldId(const StudentTable& students, RecordId self, Key key,
                              std::int64_t id);

/// The same, naming `holder`, who holds the ID.
std::string heldIdReason(Key key, std::int64_t id, const Student& holder);

/// A date of the record that can't have happened yet, with the field's name as screens show it.
struct LateDate {
    std::string_view field; ///< "Birthdate", "Referral date", "Aptitude date" ...
    Date date;
};

/// Whether a date of the record lies after today, where none of them can: the empty date does not.
constexpr bool isAfterToday(Date date, Date today) {
    return !date.empty() && date > today;
}

/// Why a file's cell is refused whose date would be stored after today.
inline constexpr std::string_view afterToday = "After today";

/// The first date of the student after `today`: the birth date, the academic and artistic
/// referral, screening and eligibility dates, and the dates of every result and summary.
std::optional<LateDate> dateAfter(const Student& student, Date today);

/// "Birthdate 01/01/2030 is after today, 01/03/2027."
std::string lateDateReason(const LateDate& late, Date today);

} // namespace zarn

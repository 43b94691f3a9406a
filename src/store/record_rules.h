// What a student's record may never hold, whichever road writes it: an import, a restore, a tool
// or a screen. Each road asks these rules and answers a breach in its own way (a roster holds the
// row back, a restore is refused whole, a screen refuses the value), but the rule and its words
// stand here once.
//
// - One PowerSchool ID, and one State ID other than 0, belong to one student: an import by that ID
//   reaches every student who holds it. A student marked deleted keeps his IDs until End of Year
//   removes him, since Recover Deleted Students can bring him back, so he counts.
// - A birth date, a referral, screening or eligibility date, and a result's date can't lie after
//   today. A status date may lie ahead, as the date services begin, but within the school year
//   after this one.
// - A student's school code is one of the school list, or Left District's (`readSchoolCode`).
#pragma once

#include "records/school.h"
#include "store/student_table.h"

#include <optional>
#include <span>
#include <unordered_map>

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

/// Why a file can't give `id` by `key` to a student, where an earlier line of it gives it to
/// another, `holder`: "State ID 7005766163 is Keira Abbott's (line 3)".
std::string idGivenTwiceReason(Key key, std::int64_t id, const Student& holder, std::size_t line);

/// Why a school number can't be stored: "School 101 is not on the school list (4 4)". `what` is
/// the school's name in the file, "School" or "Next school".
std::string schoolNotOnListReason(std::string_view what, std::string_view number);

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

/// Hands `each` every date of `student` that can't lie after today, with its name: the birth date,
/// the academic and artistic referral, screening and eligibility dates, and the dates of every
/// result and summary. `Record` is `Student` or `const Student`, and `each` takes
/// `(std::string_view field, Date& date)` with that constness, so that a screen can tell which of
/// them its field is.
template <class Record, class Each>
void forEachDateUpToToday(Record& s, Each each) {
    each("Birthdate", s.dob);
    each("Referral date", s.refrd_d);
    each("GPA date", s.pd_gr_d);
    each("Performance Task Pri date", s.ptp.date);
    each("Performance Task Int date", s.pti.date);
    each("Dimension A date", s.dad);
    each("Dimension B date", s.dbd);
    each("Dimension C date", s.dcd);
    for (auto& result : s.aptitude) {
        each("Aptitude date", result.date);
    }
    for (auto& result : s.achievement) {
        each("Achievement date", result.date);
    }
    for (const Art art : allArts) {
        auto& area = s.arts[art];
        each("Artistic referral date", area.referred);
        each("Artistic screening date", area.screened);
        each("Artistic eligibility date", area.eligible);
    }
}

/// The first date of the student after `today`, of those of `forEachDateUpToToday`.
std::optional<LateDate> dateAfter(const Student& student, Date today);

/// The field's name of the status date among late dates.
inline constexpr std::string_view statusDate = "Status date";

/// "Birthdate 01/01/2030 is after today, 01/03/2027.", or for the status date the words of
/// `objectionToStatusDate`.
std::string lateDateReason(const LateDate& late, Date today);

/// The first date of the student that lies beyond its bound: one of `dateAfter`, else a status
/// date beyond `objectionToStatusDate`'s. What a road asks that writes the status date from a file.
std::optional<LateDate> dateBeyondItsBound(const Student& student, Date today);

/// Why a student's status date (`zarn_date`) can't be `date`: a gifted student's is the date his
/// services begin, which may lie ahead, but not past the school year after this one (the reporting
/// year's `lastServicesDate`). "Status date 01/01/2030 is after 06/30/2027, the end of the school
/// year 2026-27, by which services begin." Empty where it can.
std::string objectionToStatusDate(Date date);

/// Why the student's school code can't stand, where it is neither on `schools`, the school list,
/// nor Left District's: "School 12-34-101 is not on the school list (4 4)". Empty for a student
/// without a code, who belongs to no school rather than to a wrong one.
std::string objectionToSchool(const Student& student, std::span<const School> schools);

/// The first rule but those of the IDs that the student breaks, as a road that writes whole
/// records asks them: his school, then his dates. A sentence, with its full stop; empty where he
/// keeps them all.
std::string objectionToRecord(const Student& student, std::span<const School> schools, Date today);

/// The IDs of students who are written together into an empty table, as a restore writes every
/// student at once, so that each is held against those before him rather than against the table.
class IdsWrittenTogether {
public:
    /// Why `student`, at `place` of what is written ("line 7"), can't hold his IDs, where one of
    /// those before him holds one: "PowerSchool ID 100164 is Keira Abbott's (line 3)." Empty where
    /// none does; then his IDs are noted as his.
    std::string take(const Student& student, std::string place);

private:
    struct Holder {
        std::string name;
        std::string place;
        bool deleted = false;
    };

    std::vector<Holder> holders_;
    std::unordered_map<std::int64_t, std::size_t> byKey_[2]; ///< PowerSchool ID, State ID
};

} // namespace zarn

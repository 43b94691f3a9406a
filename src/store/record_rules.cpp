#include "store/record_rules.h"

namespace zarn {

std::string_view idName(Key key) {
    return key == Key::PowerSchoolId ? "PowerSchool ID" : "State ID";
}

std::string nameOf(const Student& student) {
    const std::string first(trimmed(student.fname));
    const std::string last(trimmed(student.lname));
    if (first.empty() && last.empty()) {
        return "a student without a name";
    }
    return first.empty() || last.empty() ? first + last : first + " " + last;
}

std::string heldIdReason(Key key, std::int64_t id, const Student& holder) {
    return std::string(idName(key)) + " " + std::to_string(id) + " is " + nameOf(holder) + "'s" +
           (holder.deleted ? ", who is deleted and can be recovered" : "");
}

std::string objectionToHeldId(const StudentTable& students, RecordId self, Key key,
                              std::int64_t id) {
    for (const RecordId holder : students.holders(key, id)) {
        if (holder != self) {
            return heldIdReason(key, id, students.fetch(holder));
        }
    }
    return {};
}

std::optional<LateDate> dateAfter(const Student& s, Date today) {
    std::vector<LateDate> dates{{"Birthdate", s.dob},
                                {"Referral date", s.refrd_d},
                                {"GPA date", s.pd_gr_d},
                                {"Performance Task Pri date", s.ptp.date},
                                {"Performance Task Int date", s.pti.date},
                                {"Dimension A date", s.dad},
                                {"Dimension B date", s.dbd},
                                {"Dimension C date", s.dcd}};
    for (const AptitudeResult& result : s.aptitude) {
        dates.push_back({"Aptitude date", result.date});
    }
    for (const AchievementResult& result : s.achievement) {
        dates.push_back({"Achievement date", result.date});
    }
    for (const Art art : allArts) {
        const ArtisticArea& area = s.arts[art];
        dates.push_back({"Artistic referral date", area.referred});
        dates.push_back({"Artistic screening date", area.screened});
        dates.push_back({"Artistic eligibility date", area.eligible});
    }
    for (const LateDate& date : dates) {
        if (isAfterToday(date.date, today)) {
            return date;
        }
    }
    return std::nullopt;
}

std::string lateDateReason(const LateDate& late, Date today) {
    return std::string(late.field) + " " + late.date.text() + " is after today, " + today.text() +
           ".";
}

} // namespace zarn

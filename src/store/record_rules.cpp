#include "store/record_rules.h"

#include "records/reporting_year.h"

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

std::optional<LateDate> dateAfter(const Student& student, Date today) {
    std::optional<LateDate> first;
    forEachDateUpToToday(student, [&](std::string_view field, const Date& date) {
        if (!first && !date.empty() && date > today) {
            first = LateDate{field, date};
        }
    });
    return first;
}

std::string lateDateReason(const LateDate& late, Date today) {
    return std::string(late.field) + " " + late.date.text() + " is after today, " + today.text() +
           ".";
}

std::string objectionToStatusDate(Date date) {
    using reporting_year::lastServicesDate;
    if (date.empty() || !(date > lastServicesDate)) {
        return {};
    }
    const int year = lastServicesDate.year();
    const std::string schoolYear = std::to_string(year - 1) + "-" + std::to_string(year % 100);
    return "Status date " + date.text() + " is after " + lastServicesDate.text() +
           ", the end of the school year " + schoolYear + ", by which services begin.";
}

} // namespace zarn

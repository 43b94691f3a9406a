/*
 * Finds breaches of the record rules and puts them into words; the checks return an empty text or
 * no date where nothing is wrong, so callers test for emptiness. The ID reasons share one wording,
 * whether the other holder stands in the table or among students written together. For dates, one
 * function finds the first that breaks its bound and another words it, the status date having a
 * bound of its own. `objectionToRecord` joins school and dates but leaves out the IDs, which need
 * a separate check.
 */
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
    // With one name missing, the plain sum is the other name alone, without a stray space.
    return first.empty() || last.empty() ? first + last : first + " " + last;
}

namespace {

std::string reasonHeldBy(Key key, std::int64_t id, std::string_view holder, bool deleted,
                         std::string_view place = {}) {
    return std::string(idName(key)) + " " + std::to_string(id) + " is " + std::string(holder) +
           "'s" + (place.empty() ? "" : " (" + std::string(place) + ")") +
           (deleted ? ", who is deleted and can be recovered" : "");
}

} // namespace

std::string heldIdReason(Key key, std::int64_t id, const Student& holder) {
    return reasonHeldBy(key, id, nameOf(holder), holder.deleted);
}

std::string idGivenTwiceReason(Key key, std::int64_t id, const Student& holder, std::size_t line) {
    return reasonHeldBy(key, id, nameOf(holder), holder.deleted, "line " + std::to_string(line));
}

std::string schoolNotOnListReason(std::string_view what, std::string_view number) {
    return std::string(what) + " " + std::string(number) + " is not on the school list (4 4)";
}

std::string objectionToHeldId(const StudentTable& students, RecordId self, Key key,
                              std::int64_t id) {
    for (const RecordId holder : students.holders(key, id)) {
        // The student's own record may be among the holders and is no conflict. The first other
        // holder is the one named.
        if (holder != self) {
            return heldIdReason(key, id, students.fetch(holder));
        }
    }
    return {};
}

std::optional<LateDate> dateAfter(const Student& student, Date today) {
    std::optional<LateDate> first;
    forEachDateUpToToday(student, [&](std::string_view field, const Date& date) {
        // The walk can't be stopped early, so `!first` keeps later dates from replacing the first
        // one found.
        if (!first && isAfterToday(date, today)) {
            first = LateDate{field, date};
        }
    });
    return first;
}

std::string lateDateReason(const LateDate& late, Date today) {
    // The status date may rightly lie after today, so the sentence below would give the wrong
    // reason for it. A status date within its bound yields an empty text here.
    if (late.field == statusDate) {
        return objectionToStatusDate(late.date);
    }
    return std::string(late.field) + " " + late.date.text() + " is after today, " + today.text() +
           ".";
}

std::optional<LateDate> dateBeyondItsBound(const Student& student, Date today) {
    if (std::optional<LateDate> late = dateAfter(student, today)) {
        return late;
    }
    // `dateAfter` doesn't look at the status date, so it is asked about here, once the others have
    // passed.
    if (!objectionToStatusDate(student.zarn_date).empty()) {
        return LateDate{statusDate, student.zarn_date};
    }
    return std::nullopt;
}

std::string objectionToStatusDate(Date date) {
    using reporting_year::lastServicesDate;
    // The last day itself still passes.
    if (date.empty() || !(date > lastServicesDate)) {
        return {};
    }
    const int year = lastServicesDate.year();
    // For 06/30/2027 this joins 2027 - 1 and 2027 % 100 to "2026-27".
    const std::string schoolYear = std::to_string(year - 1) + "-" + std::to_string(year % 100);
    return "Status date " + date.text() + " is after " + lastServicesDate.text() +
           ", the end of the school year " + schoolYear + ", by which services begin.";
}

std::string objectionToSchool(const Student& student, std::span<const School> schools) {
    // A code without a school number, as ReIndex leaves an empty one ("12-34-"), is no school.
    const std::string_view code = trimmed(student.sch_code);
    const bool namesASchool = !code.empty() && !code.ends_with('-');
    if (!namesASchool || !readSchoolCode(student.sch_code, schools).isRefused()) {
        return {};
    }
    return schoolNotOnListReason("School", trimmed(student.sch_code));
}

std::string objectionToRecord(const Student& student, std::span<const School> schools, Date today) {
    if (std::string objection = objectionToSchool(student, schools); !objection.empty()) {
        // The school's reason comes without a full stop, while the date reasons below bring their
        // own.
        return objection + ".";
    }
    const std::optional<LateDate> late = dateAfter(student, today);
    return late ? lateDateReason(*late, today) : objectionToStatusDate(student.zarn_date);
}

std::string IdsWrittenTogether::take(const Student& student, std::string place) {
    const std::pair<Key, std::int64_t> ids[] = {{Key::PowerSchoolId, student.psid},
                                                {Key::StateId, student.stateid}};
    // Both IDs are checked before either is noted, so a refused student leaves nothing behind. An
    // ID of 0 is skipped in both loops, so many students may lack one.
    for (std::size_t key = 0; key < 2; ++key) {
        const auto& [name, id] = ids[key];
        if (const auto held = byKey_[key].find(id); id != 0 && held != byKey_[key].end()) {
            const Holder& holder = holders_[held->second];
            return reasonHeldBy(name, id, holder.name, holder.deleted, holder.place) + ".";
        }
    }
    for (std::size_t key = 0; key < 2; ++key) {
        if (ids[key].second != 0) {
            // The size is the index that `push_back` below gives this student, so the IDs must be
            // noted before he is added.
            byKey_[key].emplace(ids[key].second, holders_.size());
        }
    }
    holders_.push_back({nameOf(student), std::move(place), student.deleted});
    return {};
}

} // namespace zarn

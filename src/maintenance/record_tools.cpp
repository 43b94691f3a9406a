/*
 * Counts and corrects students in bulk, mostly in pairs: a count tells how many the matching
 * correction would reach. The pairs that work by a code, a GPA or a cut-off date share one test,
 * so the two agree. Recovery is different: it takes students one by one, and each one brought back
 * bears on those after him.
 */
#include "maintenance/record_tools.h"

#include "store/record_rules.h"

#include <set>

namespace zarn {
namespace {

// A GPA that is set but too low to qualify.
bool hasLowGpa(const Student& student) {
    // Zero stands for no GPA: 3.74 is low, while 0 and 3.75 are not.
    const double gpa = numericValue(student.pd_gr);
    return gpa > 0 && gpa < 3.75;
}

// No code is typed where the field is left empty: it stands for no WildCard, not for all.
bool holdsWildcard(const Student& student, const Text<2>& code) {
    return !code.empty() && student.gtflag == code;
}

bool isLongGone(const Student& student, Date cutOff, bool giftedToo) {
    // The comparison is strict: a student last updated on the cut-off day itself is kept.
    return student.sch_code == leftDistrictCode && student.l_update < cutOff &&
           (giftedToo || !student.isGifted());
}

} // namespace

std::size_t countFlagged(const Store& store) {
    // s holds no data of anyone; it only lets fieldsOf() name members. The test must read no field
    // that isn't listed.
    const Student s;
    return store.gtdata
        .ids({.fields = fieldsOf(s, s.flag)}, [](const Student& student) { return student.flag; })
        .size();
}

void resetFlags(Store& store) {
    store.gtdata.changeAll([](Student& student) { student.flag = false; });
}

std::size_t countWildcards(const Store& store) {
    const Student s;
    return store.gtdata
        .ids({.fields = fieldsOf(s, s.gtflag)},
             [](const Student& student) { return !student.gtflag.empty(); })
        .size();
}

void resetWildcards(Store& store) {
    store.gtdata.changeAll([](Student& student) { student.gtflag = {}; });
}

std::size_t countWildcard(const Store& store, const Text<2>& code) {
    const Student s;
    return store.gtdata
        .ids({.fields = fieldsOf(s, s.gtflag)},
             [&](const Student& student) { return holdsWildcard(student, code); })
        .size();
}

void resetWildcard(Store& store, const Text<2>& code) {
    store.gtdata.changeAll([&](Student& student) {
        if (holdsWildcard(student, code)) {
            student.gtflag = {};
        }
    });
}

std::size_t countLowGpas(const Store& store) {
    const Student s;
    return store.gtdata.ids({.fields = fieldsOf(s, s.pd_gr)}, hasLowGpa).size();
}

void clearLowGpas(Store& store) {
    store.gtdata.changeAll([](Student& student) {
        if (hasLowGpa(student)) {
            student.pd_gr = {};
            student.pd_g = {};
            student.pd_gr_d = {};
        }
    });
}

std::size_t countLongGone(const Store& store, Date cutOff, bool giftedToo) {
    // gtstatus is listed for isGifted(), which the test asks unless giftedToo is set.
    const Student s;
    return store.gtdata
        .ids({.fields = fieldsOf(s, s.sch_code, s.l_update, s.gtstatus)},
             [&](const Student& student) { return isLongGone(student, cutOff, giftedToo); })
        .size();
}

void deleteLongGone(Store& store, Date cutOff, bool giftedToo, Date today) {
    store.gtdata.changeAll([&](Student& student) {
        if (isLongGone(student, cutOff, giftedToo)) {
            // The record stays in the store, marked, so recoverStudents() can bring it back.
            student.markDeleted(today);
        }
    });
}

std::vector<std::string> recoverStudents(Store& store, const std::vector<RecordId>& ids) {
    const Student s;
    const auto hasDeletionDate = [](const Student& student) {
        // A date up to and including 10 January 1900 counts as none.
        return student.del_d > Date(1900, 1, 10);
    };
    std::vector<std::string> keptDeleted;
    const std::vector<School> schools = store.school.all();
    store.transaction([&] {
        // Two deleted students may share an ID. If both are in ids, the first comes back and
        // enters this set, and the second then finds him as holder and stays deleted. The order of
        // ids thus decides.
        std::set<RecordId> recovered;
        // Whether `id` by `key` is held by a student who is not deleted, or is being recovered.
        const auto heldBy = [&](RecordId self, Key key,
                                std::int64_t id) -> std::optional<RecordId> {
            for (const RecordId holder : store.gtdata.holders(key, id)) {
                if (holder != self &&
                    (recovered.contains(holder) || !store.gtdata.fetch(holder).deleted)) {
                    return holder;
                }
            }
            return std::nullopt;
        };
        for (const RecordId id : ids) {
            const Student student = store.gtdata.fetch(id);
            std::string why;
            const std::pair<Key, std::int64_t> heldIds[] = {{Key::PowerSchoolId, student.psid},
                                                            {Key::StateId, student.stateid}};
            // Only the first reason found is kept: PowerSchool ID, then State ID, then school.
            for (const auto& [key, number] : heldIds) {
                const std::optional<RecordId> holder = heldBy(id, key, number);
                if (holder && why.empty()) {
                    Student other = store.gtdata.fetch(*holder);
                    other.deleted = false; // he is, or is about to be, back
                    why = nameOf(student) + " stays deleted: " + heldIdReason(key, number, other) +
                          ".";
                }
            }
            if (const std::string school = objectionToSchool(student, schools);
                why.empty() && !school.empty()) {
                why = nameOf(student) + " stays deleted: " + school + ".";
            }
            if (!why.empty()) {
                // A refused student is noted and skipped; the others still come back in the same
                // transaction.
                keptDeleted.push_back(std::move(why));
                continue;
            }
            recovered.insert(id);
            store.gtdata.change(id, [](Student& back) { back.deleted = false; });
        }
        // This comes last because ids() passes over the deleted: those just recovered are now
        // reached and lose their date, while those who stay deleted keep theirs. Stray dates of
        // students outside `ids` are cleared too.
        for (const RecordId id :
             store.gtdata.ids({.fields = fieldsOf(s, s.del_d)}, hasDeletionDate)) {
            store.gtdata.change(id, [](Student& student) { student.del_d = {}; });
        }
    });
    return keptDeleted;
}

} // namespace zarn

#include "maintenance/record_tools.h"

namespace zarn {
namespace {

// A GPA that is set but too low to qualify.
bool hasLowGpa(const Student& student) {
    const double gpa = numericValue(student.pd_gr);
    return gpa > 0 && gpa < 3.75;
}

} // namespace

void resetFlags(Store& store) {
    store.gtdata.changeAll([](Student& student) { student.flag = false; });
}

void resetWildcards(Store& store) {
    store.gtdata.changeAll([](Student& student) { student.gtflag = {}; });
}

void resetWildcard(Store& store, const Text<2>& code) {
    store.gtdata.changeAll([&](Student& student) {
        if (student.gtflag == code) {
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

void deleteLongGone(Store& store, Date cutOff, bool giftedToo, Date today) {
    store.gtdata.changeAll([&](Student& student) {
        if (student.sch_code == leftDistrictCode && student.l_update < cutOff &&
            (giftedToo || !student.isGifted())) {
            student.markDeleted(today);
        }
    });
}

void recoverStudents(Store& store, const std::vector<RecordId>& ids) {
    const Student s;
    const auto hasDeletionDate = [](const Student& student) {
        return student.del_d > Date(1900, 1, 10);
    };
    store.transaction([&] {
        for (const RecordId id : ids) {
            store.gtdata.change(id, [](Student& student) { student.deleted = false; });
        }
        for (const RecordId id :
             store.gtdata.ids({.fields = fieldsOf(s, s.del_d)}, hasDeletionDate)) {
            store.gtdata.change(id, [](Student& student) { student.del_d = {}; });
        }
    });
}

} // namespace zarn

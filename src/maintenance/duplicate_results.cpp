#include "maintenance/duplicate_results.h"

#include "status/evaluation.h"
#include "status/tidying.h"

#include <algorithm>

namespace zarn {
namespace {

// Each evaluation takes off one zero, so "095" and "95" are a pair that has yet to show.
void trimAllLeadingZeros(Student& student) {
    decltype(student.achievement) before;
    do {
        before = student.achievement;
        trimLeadingZeros(student);
    } while (student.achievement != before);
}

template <class Slots>
void emptyRepeats(Slots& slots) {
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        if (std::find(slots.begin(), slot, *slot) != slot) {
            *slot = {};
        }
    }
}

} // namespace

void removeDuplicateResults(Store& store, const ProgramValues& values) {
    store.gtdata.changeAll([&](Student& student) {
        // The evaluation comes last: in a full record it would drop a result to file a duplicate.
        trimAllLeadingZeros(student);
        emptyRepeats(student.aptitude);
        emptyRepeats(student.achievement);
        statchk(student, values);
    });
}

} // namespace zarn

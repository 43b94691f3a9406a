/*
 * Steps through the district's own schools, and works out which schools with students the list is
 * about to lose. The browser edits a copy of one row, and looks up neighbours in the stored rows,
 * so an edit affects the order only once it is kept. HeldSchools compares a snapshot taken at its
 * construction with the rows as they are now.
 */
#include "shell/school_browser.h"

#include "records/code_tables.h"

#include <algorithm>
#include <map>

namespace zarn {

SchoolBrowser::SchoolBrowser(Store& store) : store_(store) {
    goTo(firstOrBlank());
}

std::optional<std::string> SchoolBrowser::holderOf(std::string_view code) const {
    for (const Row& row : shippedRows(shipped::schall)) {
        if (row[0] == code) {
            return row[1];
        }
    }
    for (const RecordId id : store_.schadd.ids()) {
        const School other = store_.schadd.fetch(id);
        // The current row is skipped, so a school may keep its own code.
        if (id != id_ && other.sch_code == code) {
            return other.school.empty() ? "another school" : other.school.str();
        }
    }
    return std::nullopt;
}

Place SchoolBrowser::place() const {
    // front() and back() need at least one row, which firstOrBlank() sees to at the start and
    // after a removal.
    const std::vector<RecordId> ids = browsingOrder();
    return placeOf(id_, ids.front(), ids.back());
}

void SchoolBrowser::move(Move move) {
    goTo(destination(move));
}

void SchoolBrowser::add() {
    goTo(store_.schadd.append({}));
}

void SchoolBrowser::remove() {
    const bool wasBetween = place() == Place::Between;
    // Looked up before the removal, while the current row can still be found. From B of A, B, C
    // this gives A; from A or C it is replaced below by the first row left, or by a new blank one
    // if none is.
    RecordId successor = destination(Move::Prior);
    store_.transaction([&] {
        store_.schadd.remove(id_);
        if (!wasBetween) {
            successor = firstOrBlank();
        }
    });
    goTo(successor);
}

RecordId SchoolBrowser::firstOrBlank() {
    const std::vector<RecordId> ids = browsingOrder();
    return ids.empty() ? store_.schadd.append({}) : ids.front();
}

// A row without a code is being entered, and stands where Add put it: after the schools.
std::vector<RecordId> SchoolBrowser::browsingOrder() const {
    std::vector<RecordId> ids = store_.schadd.ids();
    std::stable_partition(ids.begin(), ids.end(), [this](RecordId id) {
        return !store_.schadd.fetch(id).sch_code.empty();
    });
    return ids;
}

RecordId SchoolBrowser::destination(Move move) const {
    std::vector<RecordId> ids = browsingOrder();
    // Reversing turns Prior into Next and Top into Bottom. At B of A, B, C, Prior searches C, B, A
    // and takes the A after B. A step from the end of the list stays there.
    if (move == Move::Prior || move == Move::Top) {
        std::ranges::reverse(ids);
    }
    const bool isStep = move == Move::Next || move == Move::Prior;
    const auto here = std::ranges::find(ids, id_);
    return isStep && ids.end() - here > 1 ? here[1] : ids.back();
}

void SchoolBrowser::goTo(RecordId id) {
    // Fetched first, so that if this throws, both the id and the school stay as they were.
    school_ = store_.schadd.fetch(id);
    id_ = id;
}

HeldSchools::HeldSchools(Store& store) : store_(store) {
    std::map<std::string, std::size_t> studentsAt;
    const Student s;
    store.gtdata.forEach({.fields = fieldsOf(s, s.sch_code)},
                         [&](const Student& student) { ++studentsAt[student.sch_code.str()]; });
    for (const RecordId id : store.schadd.ids()) {
        const School school = store.schadd.fetch(id);
        const auto students = studentsAt.find(school.sch_code.str());
        if (!school.sch_code.empty() && !school.school.empty() && students != studentsAt.end()) {
            held_.push_back({id, school, students->second});
        }
    }
}

std::vector<HeldSchool> HeldSchools::leaving(std::optional<RecordId> deleting) {
    std::map<RecordId, School> listed;
    for (const RecordId id : store_.schadd.ids()) {
        if (id != deleting) {
            listed.emplace(id, store_.schadd.fetch(id));
        }
    }
    std::vector<HeldSchool> lost;
    for (const HeldSchool& held : held_) {
        // Matched by code and not by row: a school whose code has moved to another named row is
        // still listed.
        const bool isListed = std::ranges::any_of(listed, [&](const auto& row) {
            return row.second.sch_code == held.school.sch_code && !row.second.school.empty();
        });
        if (isListed) {
            // Forgets the earlier consent, so that losing the school a second time is asked about
            // again.
            letGo_.erase(held.id);
        } else if (!letGo_.contains(held.id)) {
            HeldSchool& leaving = lost.emplace_back(held);
            if (const auto row = listed.find(held.id); row != listed.end()) {
                leaving.now = row->second;
            }
        }
    }
    return lost;
}

void tidySchools(Store& store) {
    // One transaction, so a failed rebuild also brings the dropped rows back.
    store.transaction([&] {
        for (const RecordId id : store.schadd.ids()) {
            const School row = store.schadd.fetch(id);
            if (row.sch_code.empty() || row.school.empty()) {
                store.schadd.remove(id);
            }
        }
        store.rebuildSchoolList();
    });
}

} // namespace zarn

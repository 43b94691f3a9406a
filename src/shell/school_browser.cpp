#include "shell/school_browser.h"

#include "records/code_tables.h"

#include <algorithm>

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
        if (id != id_ && other.sch_code == code) {
            return other.school.empty() ? "another school" : other.school.str();
        }
    }
    return std::nullopt;
}

Place SchoolBrowser::place() const {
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
    if (move == Move::Prior || move == Move::Top) {
        std::ranges::reverse(ids);
    }
    const bool isStep = move == Move::Next || move == Move::Prior;
    const auto here = std::ranges::find(ids, id_);
    return isStep && ids.end() - here > 1 ? here[1] : ids.back();
}

void SchoolBrowser::goTo(RecordId id) {
    school_ = store_.schadd.fetch(id);
    id_ = id;
}

void tidySchools(Store& store) {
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

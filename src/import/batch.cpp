#include "import/batch.h"

#include "import/not_found.h"
#include "status/evaluation.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace zarn {
namespace {

// The students are visited in record order, which is much the quickest, and each only once.
template <class MakeResult>
void addResults(Batch& batch, MakeResult resultOf) {
    std::map<RecordId, std::vector<const ImportRow*>> rowsOfStudent;
    for (ImportRow& row : batch.rows) {
        const auto student = batch.store.gtdata.find(batch.importer.key, batch.keyOf(row));
        row.matched = student && !row.standInId;
        if (row.matched) {
            rowsOfStudent[*student].push_back(&row);
        }
    }
    for (const auto& match : rowsOfStudent) {
        batch.store.gtdata.change(match.first, [&](Student& student) {
            for (const ImportRow* row : match.second) {
                addResult(student, resultOf(*row), batch.values);
            }
        });
    }
}

NotFound listed(const ImportRow& row, const Batch& batch) {
    const Family& family = batch.importer.family;
    const auto listedId = [&](Key key) {
        return family.listedIds == ListedIds::Both || key == batch.importer.key ? row.id(key) : 0;
    };
    NotFound entry{.stateid = listedId(Key::StateId),
                   .psid = listedId(Key::PowerSchoolId),
                   .name1 = row.lname,
                   .name2 = row.fname,
                   .school = row.school,
                   .nfreason = noIdMatch,
                   .g = row.grade,
                   .tot = row.total,
                   .v = row.verbal,
                   .nv = row.nonverbal,
                   .q = row.quantitative,
                   .er = row.reading,
                   .m = row.math};
    if (family.amendListed) {
        family.amendListed(entry, row, batch.values);
    }
    return entry;
}

void refillNotFound(Batch& batch) {
    const Importer& importer = batch.importer;
    batch.store.notfnd.clear();
    for (const ImportRow* row : batch.rowsBy(importer.family.listedBy.value_or(importer.key))) {
        if (!row->matched) {
            batch.store.notfnd.append(listed(*row, batch));
        }
    }
}

void logImport(Batch& batch) {
    const Importer& importer = batch.importer;
    LoggedImport entry{.testname = importer.logName,
                       .importdate = batch.values.today,
                       .howmatched = importer.howmatched};
    if (importer.asksForDates()) {
        entry.admindate = batch.values.tstname_d;
        entry.zarndate = batch.values.gtdate_d;
    }
    batch.store.testadd.append(entry);
}

} // namespace

std::vector<ImportRow*> Batch::rowsAsLoaded() {
    std::vector<ImportRow*> ordered;
    ordered.reserve(rows.size());
    for (ImportRow& row : rows) {
        ordered.push_back(&row);
    }
    return ordered;
}

std::vector<ImportRow*> Batch::rowsBy(Key key) {
    std::vector<ImportRow*> ordered = rowsAsLoaded();
    std::ranges::stable_sort(ordered, {}, [key](const ImportRow* row) { return row->id(key); });
    return ordered;
}

Batch loadBatch(const Importer& importer, const Path& file, Store& store, ProgramValues& values) {
    const Family& family = importer.family;
    Batch batch{importer, file, store, values};
    readRows(file, family.layout, [&](ImportRow& row) {
        if (family.keeps(row, importer)) {
            row.date = values.tstname_d;
            batch.rows.push_back(std::move(row));
        }
    });
    if (family.combine) {
        family.combine(batch);
    }
    return batch;
}

void commitBatch(Batch& batch) {
    const Importer& importer = batch.importer;
    batch.store.transaction([&] {
        importer.family.apply(batch);
        if (importer.family.listedIds) {
            refillNotFound(batch);
        }
        logImport(batch);
    });
}

void addAptitudeResults(Batch& batch) {
    addResults(batch, [&](const ImportRow& row) {
        return AptitudeResult{batch.importer.testName, row.total, row.verbal, row.nonverbal,
                              row.quantitative,        row.other, row.grade,  row.date};
    });
}

void addAchievementResults(Batch& batch) {
    addResults(batch, [&](const ImportRow& row) {
        return AchievementResult{batch.importer.testName, row.reading, row.math, row.grade,
                                 row.date};
    });
}

void changeEveryStudent(Batch& batch, const std::function<void(Student&, ImportRow*)>& change) {
    std::unordered_map<std::int64_t, ImportRow*> firstRows;
    for (ImportRow& row : batch.rows) {
        firstRows.emplace(row.psid, &row);
    }
    firstRows.erase(0);
    batch.store.gtdata.changeAll([&](Student& student) {
        const auto found = firstRows.find(student.psid);
        change(student, found == firstRows.end() ? nullptr : found->second);
    });
}

} // namespace zarn

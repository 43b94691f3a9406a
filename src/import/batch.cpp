#include "import/batch.h"

#include "formats/input_file.h"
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
                   .nfreason = row.reason.empty() ? noIdMatch : row.reason,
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

// Why a row that the import would read but for its grade is listed, not read.
std::string_view gradeProblem(const ImportRow& row) {
    if (row.gradeIsText) {
        return notAGrade;
    }
    return row.grade.empty() ? noGrade : "";
}

bool holdsScore(const ImportRow& row) {
    const Score scores[] = {row.total, row.verbal,  row.nonverbal, row.quantitative,
                            row.other, row.reading, row.math};
    return !row.gpa.empty() ||
           std::ranges::any_of(scores, [](const Score& score) { return numericValue(score) != 0; });
}

// What the rows of a file came to, as far as the refusal of a file that gives nothing tells it.
struct Tally {
    std::size_t withKey = 0;
    std::size_t ofGradeTwoWithKey = 0;
    std::size_t listedForGrade = 0;
};

// Completes the row and tells whether it takes part, be that only to be listed with its reason.
bool takesPart(ImportRow& row, const Batch& batch, Tally& tally) {
    if (!row.reason.empty()) {
        row.hidden = true;
        return true;
    }
    const Importer& importer = batch.importer;
    const bool kept = importer.family.keeps(row, importer);
    const bool hasKey = batch.keyOf(row) != 0 && !row.standInId;
    tally.withKey += hasKey ? 1 : 0;
    tally.ofGradeTwoWithKey += hasKey && gradeValue(row.grade) >= 2 ? 1 : 0;
    const std::string_view problem = gradeProblem(row);
    if (problem.empty() || !hasKey || !holdsScore(row)) {
        return kept;
    }
    ImportRow withGrade = row;
    withGrade.grade = "12";
    if (!importer.family.keeps(withGrade, importer)) {
        return kept;
    }
    row.reason = problem;
    row.hidden = true;
    row.standInId = true;
    ++tally.listedForGrade;
    return true;
}

// An import that would store nothing refuses the file, and says what its rows lack.
void requireRowToImport(const Batch& batch, const Tally& tally) {
    if (std::ranges::any_of(batch.rows, [&](const ImportRow& row) {
            return !row.standInId && batch.keyOf(row) != 0;
        })) {
        return;
    }
    const Importer& importer = batch.importer;
    const std::string key = importer.keyName();
    std::string lack = "has no row with a " + key;
    if (tally.withKey != 0 && tally.ofGradeTwoWithKey == 0) {
        lack = "has no row of grade 2 or above with a " + key;
        if (tally.listedForGrade != 0) {
            lack += "; the grade of " + std::to_string(tally.listedForGrade) + " of them is " +
                    "empty or not a number";
        }
    } else if (tally.withKey != 0) {
        // A reading step stores no result, and so has no test name of its own.
        const std::string_view test = !importer.testName.empty()  ? importer.testName
                                      : !importer.logName.empty() ? importer.logName
                                                                  : importer.title;
        lack = "has no " + std::string(test) + " row of grade 2 or above with a " + key;
    }
    throw fileFailure(batch.file, lack + ".").withOutcome("Nothing was imported.");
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
    Tally tally;
    readRows(file, family.layout, [&](ImportRow& row) {
        if (takesPart(row, batch, tally)) {
            row.date = values.tstname_d;
            batch.rows.push_back(std::move(row));
        }
    });
    requireRowToImport(batch, tally);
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
        if (!row.standInId) {
            firstRows.emplace(row.psid, &row);
        }
    }
    firstRows.erase(0);
    batch.store.gtdata.changeAll([&](Student& student) {
        const auto found = firstRows.find(student.psid);
        change(student, found == firstRows.end() ? nullptr : found->second);
    });
}

} // namespace zarn

#include "import/batch.h"

#include "core/code_page.h"
#include "formats/input_file.h"
#include "import/not_found.h"
#include "status/evaluation.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <unordered_map>

namespace zarn {
namespace {

bool holdsAScore(const AptitudeResult& result) {
    return !result.composite.empty() || !result.verbal.empty() || !result.nonverbal.empty() ||
           !result.quantitative.empty() || !result.other.empty();
}

bool holdsAScore(const AchievementResult& result) {
    return !result.reading.empty() || !result.math.empty();
}

// The students are visited in record order, which is much the quickest, and each only once. A row
// that holds no score, as one whose scores are all empty, reaches its student and gives him
// nothing: an empty result would only push his others down a slot.
template <class MakeResult>
void addResults(Batch& batch, MakeResult resultOf) {
    std::map<RecordId, std::vector<const ImportRow*>> rowsOfStudent;
    for (ImportRow& row : batch.rows) {
        const auto student = batch.store.gtdata.find(batch.importer.key, batch.keyOf(row));
        row.matched = student && !row.standInId;
        row.stored = row.matched && holdsAScore(resultOf(row));
        if (row.stored) {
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

// Each cell as the file wrote it, where its reader refused it; and the key's cell where it gave no
// ID, since the number of the list can't show that, or gave one only by the other ID's cell.
NotFound listed(const ImportRow& row, const Batch& batch) {
    const Family& family = batch.importer.family;
    const Key key = batch.importer.key;
    const auto listedId = [&](Key each) {
        const bool isListed = family.listedIds == ListedIds::Both || each == key;
        return isListed && !row.idCell(each).standsIn ? row.id(each) : 0;
    };
    NotFound entry{.stateid = listedId(Key::StateId),
                   .psid = listedId(Key::PowerSchoolId),
                   .alphaid = row.idCell(key).cell,
                   .name1 = row.lname,
                   .name2 = row.fname,
                   .school = row.school,
                   .nfreason = row.reason.empty() ? noIdMatch : row.reason,
                   .g = textOf(row, &ImportRow::grade),
                   .tot = textOf(row, &ImportRow::total),
                   .v = textOf(row, &ImportRow::verbal),
                   .nv = textOf(row, &ImportRow::nonverbal),
                   .q = textOf(row, &ImportRow::quantitative),
                   .er = textOf(row, &ImportRow::reading),
                   .m = textOf(row, &ImportRow::math)};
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

// Why a row gave nothing, where it did not.
std::string_view reasonOf(const ImportRow& row) {
    return !row.reason.empty() ? row.reason : row.matched ? noScore : noIdMatch;
}

// An import that stores nothing is refused, and leaves the list and the log as they were: the line
// says what its rows came to, as the list would.
void requireARowStored(const Batch& batch) {
    if (std::ranges::any_of(batch.rows, &ImportRow::stored)) {
        return;
    }
    std::vector<std::pair<std::string, std::size_t>> reasons; ///< in the order of their first row
    for (const ImportRow& row : batch.rows) {
        const std::string reason(reasonOf(row));
        const auto found =
            std::ranges::find(reasons, reason, &std::pair<std::string, std::size_t>::first);
        if (found == reasons.end()) {
            reasons.emplace_back(reason, 1);
        } else {
            ++found->second;
        }
    }
    Row counts;
    for (const auto& [reason, rows] : reasons) {
        counts.push_back("\"" + reason + "\" in " + counted(rows, "row"));
    }
    const std::string what =
        reasons.empty() ? "it holds no row"
        : reasons.size() == 1 && reasons.front().first == noIdMatch
            ? "none of its rows finds a student by its " + batch.importer.keyName()
            : join(counts, ", ");
    throw fileFailure(batch.file, "has nothing to store: " + what + ".")
        .withOutcome("Nothing was imported.");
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

RowMember idMember(Key key) {
    return key == Key::StateId ? RowMember(&ImportRow::stateid) : RowMember(&ImportRow::psid);
}

// The first of the row's cells that its reader refused and that the row can't be read without:
// any but an ID, which the key decides, and those beside the result.
const UnreadCell* problemOf(const ImportRow& row) {
    const auto found = std::ranges::find_if(row.unread, [](const UnreadCell& cell) {
        return !cell.isAside && !std::holds_alternative<FileId ImportRow::*>(cell.member);
    });
    return found == row.unread.end() ? nullptr : &*found;
}

bool holdsScore(const ImportRow& row) {
    const Score scores[] = {row.total, row.verbal,  row.nonverbal, row.quantitative,
                            row.other, row.reading, row.math};
    return !row.gpa.empty() ||
           std::ranges::any_of(scores, [](const Score& score) { return numericValue(score) != 0; });
}

// The row as it would be with a sound value in place of each cell that its reader refused, and of a
// grade that it lacks: whether the family keeps that row tells whether the row is of the import at
// all, as a record of another test or a row of another season is not. Where a cell that guards the
// places of the line's cells is refused, or the line holds more cells than its layout, its scores
// may stand elsewhere: the row is judged as if it held each of them.
ImportRow withSoundCells(const ImportRow& row, const ProgramValues& values) {
    ImportRow sound = row;
    const auto fillSound = [&](auto member) {
        using Member = std::remove_reference_t<decltype(sound.*member)>;
        if constexpr (std::is_same_v<Member, Grade>) {
            sound.*member = "12";
        } else if constexpr (std::is_same_v<Member, Score>) {
            sound.*member = "99";
        } else if constexpr (std::is_same_v<Member, Date>) {
            sound.*member = values.tstname_d;
        }
    };
    bool outOfPlaces = !row.extraCells.empty();
    for (const UnreadCell& cell : row.unread) {
        std::visit(fillSound, cell.member);
        outOfPlaces = outOfPlaces || (cell.guardsPlaces && !cell.isAside);
    }
    if (outOfPlaces) {
        for (Score* score : {&sound.total, &sound.verbal, &sound.nonverbal, &sound.quantitative,
                             &sound.other, &sound.reading, &sound.math}) {
            if (score->empty()) {
                *score = "99";
            }
        }
    }
    if (sound.grade.empty()) {
        sound.grade = "12";
    }
    // An ID's cell is no value to put right: whether the row is listed for it is the key's to say.
    std::erase_if(sound.unread, [](const UnreadCell& cell) {
        return !std::holds_alternative<FileId ImportRow::*>(cell.member);
    });
    return sound;
}

// What the rows of a file came to, as far as the refusal of a file that gives nothing tells it.
struct Tally {
    std::size_t withKey = 0;
    std::size_t ofGradeTwoWithKey = 0;
    std::size_t withoutGrade = 0;
    struct ListedForCells {
        std::string_view reason;
        std::size_t rows = 0;
        std::string first; ///< what the first of them held
    };
    std::vector<ListedForCells> listedForCells;
    bool anyForGrade = false; ///< whether one of those is a grade's
};

// A row listed for no grade has no cell to show.
void count(Tally& tally, const UnreadCell* cell) {
    if (!cell) {
        ++tally.withoutGrade;
        return;
    }
    tally.anyForGrade = tally.anyForGrade || cell->member == RowMember(&ImportRow::grade);
    auto found =
        std::ranges::find(tally.listedForCells, cell->reason, &Tally::ListedForCells::reason);
    if (found == tally.listedForCells.end()) {
        found = tally.listedForCells.insert(found, {cell->reason, 0, cell->text});
    }
    ++found->rows;
}

// Whether a cell of either ID holds something that is no ID.
bool holdsUnreadId(const ImportRow& row) {
    return !row.unread.empty() &&
           (unreadCell(row, &ImportRow::stateid) || unreadCell(row, &ImportRow::psid));
}

// Whether the row has an ID by which the import reads it: that of the importer's key, or, in a
// step that serves either key, one of either.
bool hasAKey(const ImportRow& row, const Batch& batch) {
    if (row.standInId) {
        return false;
    }
    return batch.importer.family.servesEitherKey ? row.stateid != 0 || row.psid != 0
                                                 : batch.keyOf(row) != 0;
}

// The key's cell, where its reader refused it. A step that serves either key leaves that to the
// step of the key.
const UnreadCell* refusedKey(const ImportRow& row, const Batch& batch) {
    if (row.unread.empty() || batch.importer.family.servesEitherKey) {
        return nullptr;
    }
    return unreadCell(row, idMember(batch.importer.key));
}

void listFor(ImportRow& row, std::string_view reason) {
    row.reason = reason;
    row.hidden = true;
    row.standInId = true;
}

// Completes the row and tells whether it takes part, be that only to be listed with its reason. A
// row that the import would pass over with sound cells in place of those refused is passed over
// without a word, whatever its cells hold.
bool takesPart(ImportRow& row, const Batch& batch, Tally& tally) {
    const Importer& importer = batch.importer;
    const bool kept = importer.family.keeps(row, importer);
    const UnreadCell* idProblem = refusedKey(row, batch);
    const bool hasKey = hasAKey(row, batch);
    const bool outOfPlaces = !row.extraCells.empty();
    if (!idProblem) {
        tally.withKey += hasKey ? 1 : 0;
        tally.ofGradeTwoWithKey += hasKey && gradeValue(row.grade) >= 2 ? 1 : 0;
    }
    const UnreadCell* problem = problemOf(row);
    if (!idProblem && !outOfPlaces &&
        ((!problem && !row.grade.empty()) ||
         !(hasKey || (importer.family.servesEitherKey && holdsUnreadId(row))))) {
        return kept;
    }
    ImportRow sound = withSoundCells(row, batch.values);
    // A line with a cell too many has moved the cells after it, its ID's too perhaps.
    if (outOfPlaces || idProblem) {
        if (!importer.family.keeps(sound, importer)) {
            return false;
        }
        listFor(row, outOfPlaces ? std::string_view(row.extraCells) : notAnId);
        return true;
    }
    if (!holdsScore(sound) || !importer.family.keeps(sound, importer)) {
        return kept;
    }
    listFor(row, problem ? problem->reason : noGrade);
    count(tally, problem);
    return true;
}

// An import that would store nothing refuses the file, and says what its rows lack.
void requireRowToImport(const Batch& batch, const Tally& tally, const std::optional<IdCells>& ids) {
    if (std::ranges::any_of(batch.rows,
                            [&](const ImportRow& row) { return hasAKey(row, batch); })) {
        return;
    }
    if (tally.withKey == 0 && ids) {
        ids->requireAnId();
    }
    const Importer& importer = batch.importer;
    const std::string key = importer.keyName();
    // A reading step stores no result: its title names what it reads.
    const std::string_view test = !importer.family.apply       ? importer.title
                                  : !importer.testName.empty() ? importer.testName
                                  : !importer.logName.empty()  ? importer.logName
                                                               : importer.title;
    // A line that lacks a column, or has one more, moves each cell after it by one place: its
    // date may then be "50".
    Row counts;
    for (const Tally::ListedForCells& each : tally.listedForCells) {
        counts.push_back("\"" + std::string(each.reason) + "\" in " + counted(each.rows, "row") +
                         ", the first \"" + each.first + "\"");
    }
    std::string lack = "has no row with a " + key;
    if (tally.withKey != 0 && tally.ofGradeTwoWithKey == 0) {
        lack = "has no row of grade 2 or above with a " + key;
        if (tally.withoutGrade != 0) {
            lack += "; the grade of " + std::to_string(tally.withoutGrade) + " of them is empty";
        }
        if (tally.anyForGrade) {
            lack += "; " + join(counts, "; ");
        }
    } else if (!counts.empty()) {
        lack = "has no " + std::string(test) + " row with a " + key +
               " that can be read: " + join(counts, "; ");
    } else if (tally.withKey != 0) {
        lack = "has no " + std::string(test) + " row of grade 2 or above with a " + key;
    }
    throw fileFailure(batch.file, lack + ".").withOutcome("Nothing was imported.");
}

} // namespace

// A file whose rows name more than one term, as where last year's export was saved beside this
// year's, would give each student the results of both at the one date typed: it is refused, with
// each term and its number of rows. Terms are told apart whatever their case and blanks.
void requireOneTerm(const Batch& batch, std::string_view withWhat) {
    std::vector<std::pair<std::string, std::size_t>> terms; ///< in the order of their first row
    std::vector<std::string> keys;
    for (const ImportRow& row : batch.rows) {
        std::string key = upper(row.term);
        std::erase(key, ' ');
        if (key.empty()) {
            continue;
        }
        const auto found = std::ranges::find(keys, key);
        if (found == keys.end()) {
            keys.push_back(std::move(key));
            terms.emplace_back(trimmed(row.term), 1);
        } else {
            ++terms[static_cast<std::size_t>(found - keys.begin())].second;
        }
    }
    if (terms.size() < 2) {
        return;
    }
    Row named;
    for (const auto& [term, rows] : terms) {
        named.push_back("\"" + term + "\" in " + counted(rows, "row"));
    }
    throw fileFailure(batch.file, "holds the scores of more than one term" + std::string(withWhat) +
                                      ": " + join(named, ", ") +
                                      ". Import one term at a time, each with its own date.")
        .withOutcome("Nothing was imported.");
}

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
    const std::optional<IdCells> ids = readRows(
        file, family.layout, importer.key, importer.testName, values.today, [&](ImportRow& row) {
            if (takesPart(row, batch, tally)) {
                row.date = values.tstname_d;
                batch.rows.push_back(std::move(row));
            }
        });
    requireRowToImport(batch, tally, ids);
    requireOneTerm(batch, "");
    if (family.combine) {
        family.combine(batch);
    }
    return batch;
}

void commitBatch(Batch& batch) {
    const Importer& importer = batch.importer;
    // A task file imported without a task date only lists the rows that differ from what is
    // stored: it stores nothing, and is no import to log.
    const bool onlyCompares = importer.family.takesEmptyDate && batch.values.tstname_d.empty();
    batch.store.transaction([&] {
        importer.family.apply(batch);
        if (!onlyCompares) {
            requireARowStored(batch);
        }
        if (importer.family.listedIds) {
            refillNotFound(batch);
        }
        if (!onlyCompares) {
            logImport(batch);
        }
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

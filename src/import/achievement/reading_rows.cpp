#include "import/achievement/reading_rows.h"

#include "formats/text_reader.h"
#include "import/not_found.h"

#include <algorithm>
#include <unordered_map>

namespace zarn {
namespace {

ReadingRow toStaged(const ImportRow& row) {
    return {row.psid,    row.stateid, row.lname, row.fname, row.grade,
            row.reading, row.school,  row.term,  row.date};
}

ImportRow fromStaged(const ReadingRow& row) {
    return {.stateid = row.stateid,
            .psid = row.psid,
            .lname = row.lname.str(),
            .fname = row.fname.str(),
            .school = row.schname.str(),
            .term = row.schyear.str(),
            .grade = row.grade,
            .subject = "Read",
            .date = row.test_d,
            .reading = row.pcent};
}

// The ELA step hands on the rows that it lists for their reason too, so that the Math step lists
// them with the rest: an unread row has neither ID, and a row listed for its grade keeps what its
// cell held, where a row that waits to be imported has a grade of 2 or above.
std::string_view reasonOfStaged(const ImportRow& row) {
    if (row.psid == 0 && row.stateid == 0) {
        return notAnId;
    }
    if (row.grade.empty()) {
        return noGrade;
    }
    return gradeValue(row.grade) >= 2 ? std::string_view() : notAGrade;
}

template <class Test>
void stageOnly(const Batch& batch, StagingTable table, Test waits) {
    Staging staging(batch.store.folder());
    staging.transaction([&] {
        (staging.*table).clear();
        for (const ImportRow& row : batch.rows) {
            if (waits(row)) {
                (staging.*table).append(toStaged(row));
            }
        }
    });
}

} // namespace

bool isReadingRow(const ImportRow& row) {
    return row.subject.beginsWith("R");
}

void mergeReadingRows(Batch& batch) {
    std::unordered_map<std::int64_t, ImportRow*> firstMathRows;
    for (ImportRow& row : batch.rows) {
        if (!isReadingRow(row) && batch.keyOf(row) != 0 && !row.standInId) {
            firstMathRows.emplace(batch.keyOf(row), &row);
        }
    }
    const auto merges = [&](const ImportRow& row) {
        return isReadingRow(row) && !row.standInId && firstMathRows.contains(batch.keyOf(row));
    };
    for (const ImportRow& row : batch.rows) {
        if (merges(row)) {
            firstMathRows[batch.keyOf(row)]->reading = row.reading;
        }
    }
    std::erase_if(batch.rows, merges);
}

void stageReadingRows(Batch& batch, StagingTable table, bool confirmed) {
    stageOnly(batch, table, [&](const ImportRow& row) {
        return confirmed && (!row.reason.empty() || (batch.keyOf(row) != 0 && !row.standInId));
    });
}

void mergeStagedRows(Batch& batch, StagingTable table) {
    const std::vector<ReadingRow> waiting = (Staging(batch.store.folder()).*table).all();
    if (waiting.empty()) {
        throw Failure("No reading rows are waiting: load and confirm the ELA file first, then the "
                      "Math file.",
                      "Nothing was imported.");
    }
    for (ImportRow& row : batch.rows) {
        row.hidden = row.hidden || batch.keyOf(row) == 0;
    }
    for (const ReadingRow& staged : waiting) {
        ImportRow& row = batch.rows.emplace_back(fromStaged(staged));
        row.reason = reasonOfStaged(row);
        row.hidden = row.standInId = !row.reason.empty();
    }
    mergeReadingRows(batch);
}

void useUpStagedRows(Batch& batch, StagingTable table, bool confirmed) {
    if (!confirmed) {
        return;
    }
    try {
        stageOnly(batch, table,
                  [](const ImportRow& row) { return isReadingRow(row) && row.reason.empty(); });
    } catch (const Failure& failure) {
        throw failure.withOutcome("The results were imported; do not import them again.");
    }
}

} // namespace zarn

#include "import/achievement/reading_rows.h"

#include "import/not_found.h"
#include "records/field_reading.h"

#include <algorithm>
#include <unordered_map>

namespace zarn {
namespace {

// A row that the reading step lists for its reason is handed on with its cells as the file wrote
// them, so that the Math step lists it as the reading step would have; and each ID's cell, where
// it held no ID, since the Math step lists a row whose cell of its key holds none. A State ID that
// the other ID stood in for is handed on as the file wrote it, and the Math step reads it again.
ReadingRow toStaged(const ImportRow& row) {
    return {.psid = row.id(Key::PowerSchoolId),
            .stateid = row.stateid.standsIn ? 0 : row.id(Key::StateId),
            .lname = row.lname,
            .fname = row.fname,
            .grade = textOf(row, &ImportRow::grade),
            .pcent = textOf(row, &ImportRow::reading),
            .schname = row.school,
            .schyear = row.term,
            .test_d = row.date,
            .nfreason = row.reason,
            .alphaid = row.stateid.cell,
            .alphapsid = row.psid.cell};
}

// The cells that the reading step kept as the file wrote them are read again by their fields, so
// that one which it refused is kept, whole, with its reason.
ImportRow fromStaged(const ReadingRow& row, const Batch& batch) {
    ImportRow read{.stateid = std::int64_t{row.stateid},
                   .psid = std::int64_t{row.psid},
                   .lname = row.lname.str(),
                   .fname = row.fname.str(),
                   .school = row.schname.str(),
                   .term = row.schyear.str(),
                   .subject = "Read",
                   .date = row.test_d};
    if (row.stateid == 0) {
        fill(read, &ImportRow::stateid, row.alphaid, {});
    }
    if (row.psid == 0) {
        fill(read, &ImportRow::psid, row.alphapsid, {});
    }
    fill(read, &ImportRow::grade, row.grade, {});
    fill(read, &ImportRow::reading, row.pcent, {.test = batch.importer.testName});
    if (batch.importer.family.layout.psidStandsInForStateId) {
        readPsidAsStateId(read);
    }
    // Whether the row is listed for an ID's cell is the key's to say.
    read.reason = row.nfreason.str();
    for (const UnreadCell& cell : read.unread) {
        if (read.reason.empty() && !std::holds_alternative<FileId ImportRow::*>(cell.member)) {
            read.reason = cell.reason;
        }
    }
    return read;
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

// Every row waits, one without an ID too, which the Math step lists with its percentile.
void stageReadingRows(Batch& batch, StagingTable table, bool confirmed) {
    stageOnly(batch, table, [&](const ImportRow&) { return confirmed; });
}

void mergeStagedRows(Batch& batch, StagingTable table) {
    const std::vector<ReadingRow> waiting = (Staging(batch.store.folder()).*table).all();
    if (waiting.empty()) {
        throw Failure("No reading rows are waiting: load and confirm the ELA file first, then the "
                      "Math file.",
                      "Nothing was imported.");
    }
    // The reading step may serve either key: a row whose cell of this step's key holds no ID is
    // listed as one.
    for (const ReadingRow& staged : waiting) {
        ImportRow& row = batch.rows.emplace_back(fromStaged(staged, batch));
        if (row.reason.empty() && batch.keyOf(row) == 0 &&
            readValue(idField(batch.importer.key), row.idCell(batch.importer.key).cell)
                .isRefused()) {
            row.reason = notAnId;
        }
        row.hidden = row.standInId = !row.reason.empty();
    }
    for (ImportRow& row : batch.rows) {
        row.hidden = row.hidden || batch.keyOf(row) == 0;
    }
    // The reading rows of last year beside this year's math would give each student both.
    requireOneTerm(batch, ", with the reading rows that wait");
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

// i-Ready, MAP and STAR report reading and math in separate rows, which make one result together.
// Where they also come in separate files, the reading rows wait in staging.db for the Math step.
#pragma once

#include "import/batch.h"
#include "import/import_report.h"
#include "store/staging.h"

namespace zarn {

bool isReadingRow(const ImportRow& row);

/// Hands each reading row's percentile to the first math row of its key and drops the row. One
/// that finds no math row, or has no key, stays as a result of its own.
void mergeReadingRows(Batch& batch);

using StagingTable = Table<ReadingRow> Staging::*;

/// Replaces the waiting rows by the loaded ones, or by none if they were declined.
void stageReadingRows(Batch& batch, StagingTable table, bool confirmed);

/// Merges the waiting rows into the loaded math rows, and leaves them waiting; those that the
/// reading step listed for their reason are listed again, with it, and those without an ID of the
/// step's key are listed as unmatched. With none there, it is a Failure: math alone is never
/// imported.
void mergeStagedRows(Batch& batch, StagingTable table);

/// Once a confirmed import is stored, only the reading rows that found no math row go on waiting,
/// and none that was listed.
void useUpStagedRows(Batch& batch, StagingTable table, bool confirmed);

/// Makes `family` the first step of a two-file import, which writes to no student.
template <StagingTable table>
Family readStep(Family family) {
    family.finish = [](Batch& batch, bool confirmed) { stageReadingRows(batch, table, confirmed); };
    return family;
}

/// Makes `family` the second step, which imports both subjects.
template <StagingTable table>
Family mathStep(Family family) {
    family.combine = [](Batch& batch) { mergeStagedRows(batch, table); };
    family.apply = addAchievementResults;
    family.listedIds = ListedIds::KeyOnly;
    family.report = reportOf({{"Read/ELA", &NotFound::er}, {"Math", &NotFound::m}});
    family.finish = [](Batch& batch, bool confirmed) { useUpStagedRows(batch, table, confirmed); };
    return family;
}

} // namespace zarn

// The work of an import, without its screens.
#pragma once

#include "import/importer.h"
#include "store/store.h"

#include <deque>

namespace zarn {

/// The rows of one file on their way to the students.
struct Batch {
    const Importer& importer;
    Path file;
    Store& store;
    ProgramValues& values;
    std::deque<ImportRow> rows;

    std::int64_t keyOf(const ImportRow& row) const { return row.id(importer.key); }

    std::vector<ImportRow*> rowsAsLoaded();

    /// In ascending order of the ID, equal ones as loaded.
    std::vector<ImportRow*> rowsBy(Key key);
};

/// Reads the rows that the importer keeps, dated with `tstname_d`. It changes nothing.
Batch loadBatch(const Importer& importer, const Path& file, Store& store, ProgramValues& values);

/// Refuses a batch whose rows name more than one term, as where last year's export was saved beside
/// this year's, which would give each student the results of both at the one date typed: the line
/// names each term and its number of rows. `withWhat` says what the rows are beside the file's.
void requireOneTerm(const Batch& batch, std::string_view withWhat);

/// Stores the results, the not-found list and the log row, all or none.
void commitBatch(Batch& batch);

// Each row goes to the first student with its key, through the entry slot and between its own two
// evaluations. It is never compared with the results that the student already has.
void addAptitudeResults(Batch& batch);
void addAchievementResults(Batch& batch);

/// A pass over all students, each with the first row of its PowerSchool ID, or with none.
void changeEveryStudent(Batch& batch, const std::function<void(Student&, ImportRow*)>& change);

} // namespace zarn

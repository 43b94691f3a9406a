// The reports of the rows that reached no student, from which the coordinator types them in by
// hand. An import refills the list within its own transaction (`store.notfnd.clear()`, then
// `append` row by row) and previews it once that has been committed.
#pragma once

#include "core/readers.h"
#include "core/text.h"
#include "records/import_records.h"
#include "ui/context.h"

namespace zarn {

inline constexpr std::string_view noIdMatch = "No ID Match";  ///< the reason of most rows
inline constexpr std::string_view repeatedId = "ID repeated"; ///< a later row of one student
inline constexpr std::string_view noScore = "No score"; ///< a row of a student found, with none
inline constexpr std::string_view unmatchedRow = "unmatched row"; ///< what the lists count

/// A score column of a list. Imports differ in what they put into one and the same field.
struct ListedScore {
    std::string_view heading;
    WholeText NotFound::*field;
};

// Each previews `notfnd` as it is stored, also when it is empty. `source` says whose rows they are.

/// Aptitude or achievement results, with the IDs and the scores that their import fills. The first
/// of `ids` is the key of the import.
void notfnds(Context& context, const Row& source, const std::vector<Key>& ids,
             const std::vector<ListedScore>& scores);

/// Performance-task scores, with the result that qualified.
void notfndstar(Context& context, const Row& source);

/// Artistic data, whose one area belongs in `source`.
void notfndart(Context& context, const Row& source);

} // namespace zarn

/*
 * Words the source lines of a not-found list and previews that list for a batch, either at once or
 * as a step handed to an import to run later. Both ways end in `previewUnmatched`, which chooses
 * the ID columns from the rows themselves.
 */
#include "import/import_report.h"

#include <algorithm>

namespace zarn {

Row sourceOf(const Batch& batch) {
    const Importer& importer = batch.importer;
    // An importer that asks for no dates gets an empty one here, which drops the " of " part.
    const Date date = importer.asksForDates() ? batch.values.tstname_d : Date();
    return {std::string(importer.logName) + (date.empty() ? "" : " of " + date.text()) +
                ", matched on " + importer.keyName(),
            "File: " + pathText(batch.file.filename())};
}

void previewUnmatched(Context& context, const Batch& batch,
                      const std::vector<ListedScore>& scores) {
    const Importer& importer = batch.importer;
    // Most files have one ID, kept as both. Its copy would mislead under the other heading.
    const bool hasTwoIds = importer.family.listedIds == ListedIds::Both &&
                           std::ranges::any_of(batch.rows, [](const ImportRow& row) {
                               return row.psid != row.stateid;
                           });
    notfnds(context, sourceOf(batch),
            hasTwoIds ? std::vector{Key::StateId, Key::PowerSchoolId} : std::vector{importer.key},
            scores);
}

std::function<void(Context&, Batch&)> reportOf(std::vector<ListedScore> scores) {
    // The step runs after this call has returned, so it owns its list of scores.
    return [scores = std::move(scores)](Context& context, const Batch& batch) {
        previewUnmatched(context, batch, scores);
    };
}

void notfndsi(Context& context, const Batch& batch) {
    previewUnmatched(context, batch, {{"Read", &NotFound::er}, {"Math", &NotFound::m}});
}

} // namespace zarn

#include "import/import_report.h"

namespace zarn {

Row sourceOf(const Batch& batch) {
    const Importer& importer = batch.importer;
    const Date date = importer.asksForDates() ? batch.values.tstname_d : Date();
    return {std::string(importer.logName) + (date.empty() ? "" : " of " + date.text()) +
                ", matched on " + importer.keyName(),
            "File: " + pathText(batch.file.filename())};
}

std::function<void(Context&, Batch&)> reportOf(NotFoundReport report) {
    return [report](Context& context, const Batch& batch) {
        previewNotFound(context, report, sourceOf(batch));
    };
}

} // namespace zarn

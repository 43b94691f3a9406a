// The four layouts of the all-data export.
#pragma once

#include "formats/text_writer.h"
#include "store/store.h"

namespace zarn {

struct ExportLayout {
    TextForm form;
    std::string extension;
    StudentFields fields;
    StudentTable::Test admits; ///< sees only `fields`; none admits every student of the range
};

ExportLayout delimitedLayout();
ExportLayout csvLayout(); ///< which the restore from a CSV backup reads back
ExportLayout varnholmLayout();
ExportLayout brannockLayout(); ///< which the Brannock import reads back

/// Writes the range's students that the layout admits, in name order.
void exportStudents(const Store& store, const Range& range, const ExportLayout& layout,
                    const Path& file);

} // namespace zarn

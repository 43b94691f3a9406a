/*
 * Defines what each export contains and writes it: a layout sets the text form, the file
 * extension, the columns and, for two of the four, which students are admitted. One writing
 * routine serves all of them.
 */
#include "exchange/export_layouts.h"

namespace zarn {

ExportLayout delimitedLayout() {
    return {TextForm::Delimited, "Txt", studentFields()};
}

ExportLayout csvLayout() {
    return {TextForm::Csv, "CSV", studentFields()};
}

// Admits only students with a PowerSchool ID above zero. The test sees just the listed fields, so
// `psid` has to stay among them. Each area adds its status and eligibility date, in the order of
// `arts`.
ExportLayout varnholmLayout() {
    const Student s;
    StudentFields fields = fieldsOf(s, s.psid, s.gtstatus, s.gtserve, s.zarn_date, s.artstatus);
    for (const ArtisticArea& area : s.arts) {
        fields.push_back(fieldOf(s, &area.status));
        fields.push_back(fieldOf(s, &area.eligible));
    }
    return {TextForm::FixedWidth, "TXT", fields,
            [](const Student& student) { return student.psid > 0; }};
}

ExportLayout brannockLayout() {
    const Student s;
    return {TextForm::Delimited, "TXT",
            fieldsOf(s, s.stateid, s.gtstatus, s.ngt, s.gtserve, s.zarn_date, s.aform, s.gtmodel,
                     s.daname, s.datot, s.dav, s.danv, s.daq, s.dag, s.dad, s.dbname, s.dber, s.dbm,
                     s.dbg, s.dbd, s.dcname, s.dcv, s.dcnv, s.dcgpa, s.dcg, s.dcd),
            &Student::isGifted};
}

void exportStudents(const Store& store, const Range& range, const ExportLayout& layout,
                    const Path& file) {
    // Headings and values come from the same field list, which keeps each value under its column.
    TextWriter writer(file, columnsOf(layout.fields), layout.form);
    store.gtdata.forEach({.order = Order::names, .range = range, .fields = layout.fields},
                         [&](const Student& student) {
                             if (!layout.admits || layout.admits(student)) {
                                 writer.add(valuesOf(layout.fields, student));
                             }
                         });
    writer.finish();
}

} // namespace zarn

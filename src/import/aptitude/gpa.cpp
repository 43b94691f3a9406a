#include "core/readers.h"
#include "import/aptitude/importers.h"
#include "import/import_report.h"
#include "print/list.h"
#include "records/field_reading.h"
#include "records/scores.h"
#include "status/evaluation.h"
#include "ui/preview.h"
#include "ui/report_heading.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace zarn {
namespace {

// The GPA stands where other files have their date.
Layout gpaLayout() {
    Layout layout = districtLayout(FileForm::Tabs, {});
    FileColumn& gpa =
        *std::ranges::find(layout.columns, RowMember(&ImportRow::date), &FileColumn::member);
    gpa.member = &ImportRow::gpa;
    gpa.guardsPlaces = false;
    return layout;
}

// A row whose ID holds no ID is listed with its reason.
bool hasIdAndGrade(ImportRow& row, const Importer&) {
    return (row.psid != 0 || unreadCell(row, &ImportRow::psid)) && gradeValue(row.grade) != 0;
}

// The row's GPA, read by the student's field of it.
Reading<std::string> gpaOf(const ImportRow& row) {
    return readValue(*fieldFilledBy(row, &ImportRow::gpa), row.gpa);
}

// Why a row's GPA was not stored. Only the first row of an ID reaches its student.
std::string_view reasonFor(const ImportRow& row, Batch& batch, bool isFirstOfId) {
    if (!batch.store.gtdata.find(Key::PowerSchoolId, row.psid)) {
        return noIdMatch;
    }
    if (!isFirstOfId) {
        return repeatedId;
    }
    const Reading<std::string> gpa = gpaOf(row);
    return gpa.isEmpty() ? noGpa : gpa.reason;
}

// Every student is evaluated once, with a row or without. A GPA that is no number or off the scale
// leaves the earlier one, and its row is listed with the reason.
void storeAverages(Batch& batch) {
    changeEveryStudent(batch, [&](Student& student, ImportRow* row) {
        const Reading<std::string> gpa = row ? gpaOf(*row) : Reading<std::string>();
        if (row && gpa.value) {
            student.pd_gr = *gpa.value;
            student.pd_g = row->grade;
            student.pd_gr_d = row->date;
            row->matched = row->stored = true;
        }
        statchk(student, batch.values);
    });
    std::unordered_set<std::int64_t> seenIds;
    for (ImportRow& row : batch.rows) {
        const bool isFirstOfId = seenIds.insert(row.psid).second;
        if (!row.matched && row.reason.empty()) {
            row.reason = reasonFor(row, batch, isFirstOfId);
        }
    }
}

/// `gpanotfnd`: the rows whose GPA was not stored, by ID, each with its reason. They are not kept
/// in `notfnd`.
void gpanotfnd(Context& context, Batch& batch) {
    std::vector<ImportRow*> rows = batch.rowsBy(Key::PowerSchoolId);
    std::erase_if(rows, [](const ImportRow* row) { return row->matched; });

    const auto entry = [&](std::size_t index) {
        const ImportRow& row = *rows[index];
        return std::vector<Row>{{textOf(row, &ImportRow::psid), row.lname, row.fname,
                                 textOf(row, &ImportRow::grade), row.gpa, row.school, row.reason}};
    };
    const PrintedList list{
        .heading = reportHeading(context.values, "GPA - Students Not Found", sourceOf(batch)),
        .orientation = Orientation::Landscape,
        .columns = {{"PowerSchool ID", 14},
                    {"Last Name", 18},
                    {"First Name", 16},
                    {"Grade", 6, Align::Centre},
                    {"GPA", 10, Align::Centre},
                    {"School", 22},
                    {"Reason", 16}},
        .count = rows.size(),
        .entry = entry,
        .noun = std::string(unmatchedRow),
    };
    showPreview(context, listReport(list));
}

const Family gpaFile{
    .window = reporting_year::performanceWindow,
    .layout = gpaLayout(),
    .keeps = hasIdAndGrade,
    .columns = keyAndNames({{"Grade", &ImportRow::grade},
                            {"GPA", &ImportRow::gpa},
                            {"School", &ImportRow::school, 28}}),
    .apply = storeAverages,
    .report = gpanotfnd,
};

} // namespace

const Importer gpah{.family = gpaFile,
                    .key = Key::PowerSchoolId,
                    .title = "GPA PowerSchool ID Delimited Tab - Date of Data",
                    .dates = {"GPA Date (i.e. 06/04/2008):", "09/01/2008", {6, 4}, {9, 2}},
                    .logName = "GPA (Tab)"};

} // namespace zarn

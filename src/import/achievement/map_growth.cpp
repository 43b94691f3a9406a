#include "formats/input_file.h"
#include "import/achievement/importers.h"
#include "import/achievement/reading_rows.h"

#include <algorithm>

namespace zarn {
namespace {

// A newer file names courses, not measures: "Algebra 1" and "Geometry" are math too.
void takeMeasure(ImportRow& row) {
    if (row.subject.empty()) {
        row.subject = row.area.beginsWith("Math") ? Mark("Mathematics") : row.course;
    }
}

// The file has a row for each student and subject, and one percentile column for all subjects.
bool isReadingOrMath(ImportRow& row, const Importer& importer) {
    takeMeasure(row);
    if (isReadingRow(row)) {
        swapScores(row, &ImportRow::reading, &ImportRow::math);
    }
    return (isReadingRow(row) || row.subject.beginsWith("M")) &&
           !row.term.starts_with("TermName") && isGradeTwoOrAbove(row, importer);
}

// The loading has refused a file without a row to import; one of math alone is refused here.
void mergeSubjects(Batch& batch) {
    if (std::ranges::none_of(batch.rows, [&](const ImportRow& row) {
            return batch.keyOf(row) != 0 && !row.standInId && isReadingRow(row);
        })) {
        throw fileFailure(batch.file, "has no reading row of grade 2 or above with a " +
                                          batch.importer.keyName() + ".")
            .withOutcome("Nothing was imported.");
    }
    mergeReadingRows(batch);
}

void listFirstNameAfterComma(NotFound& entry, const ImportRow& row, const ProgramValues&) {
    entry.name2 = ", " + row.fname;
}

/// `mapcsvc`, the combined file. The measure is the older files' "MeasurementScale"; newer ones
/// have "Subject", which can't tell reading from language usage, and "Course" beside it.
const Layout mapcsvc{FileForm::Csv,
                     {
                         {&ImportRow::term, 1, "TermName"},
                         {&ImportRow::school, 4, "SchoolName"},
                         {&ImportRow::lname, 6, "StudentLastName"},
                         {&ImportRow::fname, 7, "StudentFirstName"},
                         {&ImportRow::psid, 9, "StudentID"},
                         {&ImportRow::stateid, 10, "Student_StateID"},
                         {&ImportRow::grade, 15, "Grade"},
                         {&ImportRow::subject, 18, "MeasurementScale"},
                         {.member = &ImportRow::area,
                          .position = 0,
                          .title = "Subject",
                          .unlessTitled = "MeasurementScale"},
                         {.member = &ImportRow::course,
                          .position = 0,
                          .title = "Course",
                          .unlessTitled = "MeasurementScale"},
                         {&ImportRow::math, 33, "TestPercentile"},
                     },
                     [] {
                         NeededColumns needs = publishersNeeds();
                         needs.push_back({&ImportRow::subject, &ImportRow::course});
                         return needs;
                     }()};

const Family combinedFile{
    .layout = mapcsvc,
    .keeps = isReadingOrMath,
    .combine = mergeSubjects,
    .columns = keyAndNames({{"Gr", &ImportRow::grade, 4},
                            {"Read", &ImportRow::reading},
                            {"Math", &ImportRow::math},
                            {"Term", &ImportRow::term, 16},
                            {"School", &ImportRow::school, 28}}),
    .order = RowOrder::ByKey,
    .apply = addAchievementResults,
    .listedIds = ListedIds::KeyOnly,
    .amendListed = listFirstNameAfterComma,
    .report = notfndsi,
    .finish = [](Batch& batch, bool) { batch.values.serve = "N/A"; },
};

constexpr DateQuestions mapDates{
    "Date of MAP Administration (i.e. 09/02/2022:", "10/15/2022", {9, 2}, {10, 15}};

} // namespace

const Importer mapfcsvcsi{combinedFile, Key::StateId, "Date of Data - MAP - State ID", mapDates,
                          "MAP"};
const Importer mapfcsvc{combinedFile, Key::PowerSchoolId, "Date of Data - MAP - PowerSchool ID",
                        mapDates, "MAP"};

} // namespace zarn

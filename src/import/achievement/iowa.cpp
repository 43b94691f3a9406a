/*
 * Describes the Iowa import as data: a family with its layout, row filter and report, and the one
 * importer that joins it to a key and dates.
 */
#include "import/achievement/importers.h"
#include "import/batch.h"
#include "import/import_report.h"

namespace zarn {
namespace {

// The subject is tested first, so a row of another subject never reaches the grade test.
bool isIowaRow(ImportRow& row, const Importer& importer) {
    return row.subject.beginsWith("I") && isGradeTwoOrAbove(row, importer);
}

// Both scores come from the same row, so no `combine` step is set.
const Family iowaExport{
    .layout =
        rvrsidesi({fixedAt(1204, 2, &ImportRow::reading), fixedAt(1226, 2, &ImportRow::math)}),
    .keeps = isIowaRow,
    .columns = keyAndNames(
        {{"Grade", &ImportRow::grade}, {"Read", &ImportRow::reading}, {"Math", &ImportRow::math}}),
    .order = RowOrder::ByKey,
    .lines = {.after = {"Percentile data should be 2 Digits when present. Example 02 not 2"}},
    .apply = addAchievementResults,
    .listedIds = ListedIds::KeyOnly,
    .report = notfndsi,
};

constexpr DateQuestions iowaDates{
    "Iowa Testing Date (i.e. 11/02/2020):", "09/02/2021", {11, 2}, {9, 2, 1}, "No"};

} // namespace

const Importer itbssi{iowaExport, Key::StateId, "Iowa State ID - Date of Data", iowaDates, "Iowa"};

} // namespace zarn

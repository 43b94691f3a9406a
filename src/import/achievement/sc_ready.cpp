#include "import/achievement/importers.h"
#include "import/batch.h"
#include "import/import_report.h"

namespace zarn {
namespace {

// No row is dropped. One without a State ID is shown and listed under the ID 1.
bool complete(ImportRow& row, const Importer&) {
    if (gradeValue(row.grade) == 0) {
        row.grade = row.elagrade;
    }
    if (row.stateid < 1) {
        row.stateid = 1;
        row.standInId = true;
    }
    return true;
}

/// `scready`, the state's score file. The positions are those of spring 2024.
const Layout scready{FileForm::Csv,
                     {
                         {&ImportRow::school, 4, "School"},
                         {&ImportRow::grade, 27, "Grade"},
                         {&ImportRow::stateid, 28, "StateID"},
                         {&ImportRow::psid, 29, "PermID"},
                         {&ImportRow::lname, 30, "LName"},
                         {&ImportRow::fname, 31, "FName"},
                         {&ImportRow::elagrade, 65, "ELAGrade"},
                         {&ImportRow::reading, 70, "ELAVSS"},
                         {&ImportRow::math, 108, "MathVSS"},
                     }};

const Family springFile{
    .layout = scready,
    .keeps = complete,
    .columns = keyAndNames(
        {{"Grade", &ImportRow::grade}, {"ELA", &ImportRow::reading}, {"Math", &ImportRow::math}}),
    .apply = addAchievementResults,
    .listedIds = ListedIds::Both,
    .listedBy = Key::PowerSchoolId,
    .report = reportOf({{"ELA", &NotFound::er}, {"Math", &NotFound::m}}),
};

// A result is judged on the cuts of its own year, so each spring's scores are dated in it.
Importer ofSpring(int year, std::string_view title, std::string_view testPrompt,
                  std::string_view servicesExample) {
    return {.family = springFile,
            .key = Key::StateId,
            .title = title,
            .dates = {.testPrompt = testPrompt,
                      .servicesExample = servicesExample,
                      .testDate = {5, 1},
                      .servicesDate = {9, 4},
                      .testYear = year},
            .testName = "SCReady",
            .logName = "SC Ready"};
}

} // namespace

const Importer scready25 = ofSpring(2025, "Date of Data for SC Ready 2025 - State ID",
                                    "SC Ready Testing Date (i.e. 05/01/2025):", "08/15/2025");
const Importer scready24 = ofSpring(2024, "Date of Data for SC Ready 2024 - State ID",
                                    "SC Ready Testing Date (i.e. 05/01/2024):", "09/04/2024");

} // namespace zarn

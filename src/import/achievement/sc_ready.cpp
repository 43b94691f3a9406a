#include "core/code_page.h"
#include "core/number.h"
#include "formats/input_file.h"
#include "import/achievement/importers.h"
#include "import/batch.h"
#include "import/import_report.h"

#include <algorithm>

namespace zarn {
namespace {

// No row is dropped; one without a State ID reaches nobody. A row of no grade, or of one that can't
// be read, is of the grade of its ELA test, and the review shows the cell that was passed over.
bool complete(ImportRow& row, const Importer&) {
    if (gradeValue(row.grade) != 0) {
        return true;
    }
    row.grade = row.elagrade;
    if (!row.grade.empty()) {
        for (UnreadCell& cell : row.unread) {
            cell.isAside = cell.isAside || cell.member == RowMember(&ImportRow::grade);
        }
    }
    return true;
}

// The year of the spring that an administration such as "SP24", "SPR24" or "Spring 2024" names;
// none for any other text.
std::optional<int> springOf(std::string_view administration) {
    std::string bare = upper(administration);
    std::erase_if(bare, [](char character) {
        return character == ' ' || character == '_' || character == '-';
    });
    const std::string_view text = bare;
    const std::string_view word = text.substr(0, text.find_first_of("0123456789"));
    const std::string_view year = text.substr(word.size());
    constexpr std::string_view spring = "SPRING";
    const bool namesSpring = word.size() >= 2 && spring.starts_with(word);
    if (!namesSpring || (year.size() != 2 && year.size() != 4) ||
        year.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int>(wholeNumber(year)) + (year.size() == 2 ? 2000 : 0);
}

// Each result is judged on the cuts of its own year, so a file that names another spring than the
// item's is refused. One without the column is taken to be of the item's spring.
void holdToItsSpring(Batch& batch) {
    const int year = batch.importer.dates.testYear;
    for (const ImportRow& row : batch.rows) {
        if (const std::optional<int> spring = springOf(row.term); spring && *spring != year) {
            throw fileFailure(batch.file, "holds the scores of spring " + std::to_string(*spring) +
                                              " (TestAdmin \"" + row.term +
                                              "\"); this item reads those of spring " +
                                              std::to_string(year) + ".");
        }
    }
}

/// `scready`, the state's score file. The positions are those of spring 2024; the administration
/// is found only by its title.
const Layout scready{FileForm::Csv,
                     {
                         {&ImportRow::term, 0, "TestAdmin"},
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
    .combine = holdToItsSpring,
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

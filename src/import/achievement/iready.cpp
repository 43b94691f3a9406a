#include "import/achievement/importers.h"
#include "import/achievement/reading_rows.h"

namespace zarn {
namespace {

// Both subjects' diagnostic exports have the same columns, but for the measure of each: the file
// of the other subject is told by its title. Without its date a row can't be told to its season,
// so a file with titles must have that column.
Layout diagnosticLayout(RowMember percentile, OthersTitle otherSubject) {
    NeededColumns needs = publishersNeeds();
    needs.push_back({&ImportRow::date});
    return {FileForm::Csv,
            {
                {&ImportRow::lname, 1, "Last Name"},
                {&ImportRow::fname, 2, "First Name"},
                {&ImportRow::psid, 3, "Student ID"},
                {&ImportRow::grade, 4, "Student Grade"},
                {&ImportRow::term, 5, "Academic Year"},
                {&ImportRow::school, 6, "School"},
                {&ImportRow::stateid, 11, "Student State ID"},
                {&ImportRow::date, 24, "Completion Date"},
                {percentile, 34, "Percentile"},
            },
            needs,
            {otherSubject},
            true};
}

// Some districts give i-Ready the State ID as its student ID, and no State ID beside it, or 0
// there. A State ID cell that holds something that is no ID is no State ID, and its row is not read
// by the student ID. The student ID is read as a State ID then, which may be too wide for one; a
// row that finds nobody by it is listed with its State ID cell as the file wrote it.
template <Score ImportRow::*percentile>
bool isScoredInSeason(ImportRow& row, const Importer& importer) {
    readPsidAsStateId(row);
    return importer.isInSeason(row.date.month()) && numericValue(row.*percentile) != 0 &&
           isGradeTwoOrAbove(row, importer);
}

const Family elaFile = readStep<&Staging::ireadycsv>({
    .layout = diagnosticLayout(
        &ImportRow::reading,
        {"Quantile Measure", "an i-Ready Math file, which a Math item reads after the ELA file"}),
    .keeps = isScoredInSeason<&ImportRow::reading>,
    .servesEitherKey = true,
    .columns = {{"Student ID", &ImportRow::psid, 15},
                {"State ID", &ImportRow::stateid, 15},
                {"Last Name", &ImportRow::lname, 20},
                {"First Name", &ImportRow::fname, 16},
                {"Grade", &ImportRow::grade},
                {"ELA", &ImportRow::reading},
                {"School Year", &ImportRow::term, 12}},
});

const Family mathFile = mathStep<&Staging::ireadycsv>({
    .layout = diagnosticLayout(
        &ImportRow::math,
        {"Lexile Measure", "an i-Ready ELA file, which an ELA item reads before the Math file"}),
    .keeps = isScoredInSeason<&ImportRow::math>,
    .columns = keyAndNames({{"Grade", &ImportRow::grade},
                            {"ELA", &ImportRow::reading},
                            {"Math", &ImportRow::math},
                            {"School Year", &ImportRow::term, 12}},
                           "PS ID"),
});

struct Season {
    DateQuestions dates;
    bool (*holds)(int month);
};

// February belongs to Winter and to Spring, and an undated row to Winter.
constexpr Season fall{{"IReady Fall Date (i.e. 08/02/2021):", "09/02/2021", {8, 2}, {9, 2}},
                      [](int month) { return month >= 7 && month <= 10; }};
constexpr Season winter{{"IReady Winter Date (i.e. 11/02/2021):", "12/02/2021", {11, 2}, {12, 2}},
                        [](int month) { return month >= 11 || month <= 2; }};
constexpr Season spring{{"IReady Spring Date (i.e. 03/02/2021):", "09/02/2021", {3, 2}, {9, 2}},
                        [](int month) { return month >= 2 && month <= 6; }};

// One load serves both keys: each row waits with both IDs, and the Math step reads it by its own.
// The step stores nothing; its test names the scale of its scores.
Importer ela(const Season& season, std::string_view title) {
    return {.family = elaFile,
            .key = Key::StateId,
            .title = title,
            .dates = season.dates,
            .testName = "iReady",
            .isInSeason = season.holds};
}

Importer math(const Season& season, Key key, std::string_view title,
              std::string_view logName = "IReady") {
    return {.family = mathFile,
            .key = key,
            .title = title,
            .dates = season.dates,
            .testName = "iReady",
            .logName = logName,
            .isInSeason = season.holds};
}

} // namespace

const Importer ireadyfimport = ela(fall, "IReady ELA - Fall");
const Importer ireadywimport = ela(winter, "IReady ELA - Winter");
const Importer ireadysimport = ela(spring, "IReady ELA - Spring");

const Importer ireadyfimportmasi =
    math(fall, Key::StateId, "IReady Math - Fall - State ID", "IReady (Fall)");
const Importer ireadywimportmasi = math(winter, Key::StateId, "IReady Math - Winter - State ID");
const Importer ireadysimportmasi = math(spring, Key::StateId, "IReady Math - Spring - State ID");

const Importer ireadyfimportma =
    math(fall, Key::PowerSchoolId, "IReady Math - Fall - PowerSchool ID");
const Importer ireadywimportma =
    math(winter, Key::PowerSchoolId, "IReady Math - Winter - PowerSchool ID");
const Importer ireadysimportma =
    math(spring, Key::PowerSchoolId, "IReady Math - Spring - PowerSchool ID");

} // namespace zarn

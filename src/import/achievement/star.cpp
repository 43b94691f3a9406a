/*
 * Describes the two CSV downloads of STAR scores, reading and math, and offers each as an importer
 * by State ID or by PowerSchool ID. Both steps name the same staging member, starcsv, through
 * which the math step gets at the rows of the reading step, so the reading file goes first.
 */
#include "import/achievement/importers.h"
#include "import/achievement/reading_rows.h"

#include <unordered_set>

namespace zarn {
namespace {

// Both subjects' downloads have the same columns.
Layout downloadLayout(RowMember percentile) {
    // Only the percentile's member differs by subject: the same column fills reading in one file
    // and math in the other. The school year is read so that loadBatch can refuse a file that
    // names two of them.
    return {FileForm::Csv,
            {
                {&ImportRow::school, 9, "School Name"},
                {&ImportRow::stateid, 18, "Student State ID"},
                {&ImportRow::psid, 19, "Student Identifier"},
                {&ImportRow::fname, 22, "Student First Name"},
                {&ImportRow::lname, 24, "Student Last Name"},
                {&ImportRow::grade, 26, "Current Grade"},
                {percentile, 39, "Percentile Rank"},
                {&ImportRow::term, 0, "School Year"},
            }};
}

// Rows without an ID are no repeats of each other: each waits, to be listed with its score.
void keepFirstRowOfEachKey(Batch& batch) {
    std::unordered_set<std::int64_t> seen;
    std::erase_if(batch.rows, [&](const ImportRow& row) {
        return !row.standInId && batch.keyOf(row) != 0 && !seen.insert(batch.keyOf(row)).second;
    });
}

const Family readFile = readStep<&Staging::starcsv>({
    .layout = downloadLayout(&ImportRow::reading),
    .combine = keepFirstRowOfEachKey,
    .columns = keyAndNames({{"Grade", &ImportRow::grade},
                            {"Read", &ImportRow::reading},
                            {"School", &ImportRow::school, 28}},
                           "Student ID"),
    .order = RowOrder::ByKey,
});

// The preview shows Read, though this layout fills only math from the file. No combine is set, so
// loading does not drop repeated IDs here.
const Family mathFile = mathStep<&Staging::starcsv>({
    .layout = downloadLayout(&ImportRow::math),
    .columns = keyAndNames({{"Grade", &ImportRow::grade},
                            {"Read", &ImportRow::reading},
                            {"Math", &ImportRow::math},
                            {"School", &ImportRow::school, 28}},
                           "PS ID"),
    .order = RowOrder::ByKey,
});

constexpr DateQuestions starDates{"STAR Date (i.e. 08/02/2023):", "09/02/2023", {8, 2}, {9, 2}};

} // namespace

// The reading step stores nothing; its test names the scale of its scores.
const Importer starimportsi{readFile, Key::StateId, "STAR Read/ELA", starDates, "STAR"};
const Importer starimport{readFile, Key::PowerSchoolId, "STAR Read/ELA", starDates, "STAR"};

const Importer starimportmasi{.family = mathFile,
                              .key = Key::StateId,
                              .title = "STAR Math",
                              .dates = starDates,
                              .testName = "STAR",
                              .howmatched = "StateID"};
const Importer starimportma{mathFile, Key::PowerSchoolId, "STAR Math", starDates, "STAR"};

} // namespace zarn

/*
 * Sets up the achievement tests that arrive as one tab file with a reading and a math score. They
 * all share the family star360 and differ only in key, title, date questions and test name. Rows
 * that find their student are stored by addAchievementResults under the test name; the others go
 * to the not-found list, where their two scores change fields before the report shows them.
 */
#include "import/achievement/importers.h"
#include "import/batch.h"
#include "import/import_report.h"

#include <utility>

namespace zarn {
namespace {

// Runs as amendListed, after listed() has put reading in er and math in m. The report of star360
// reads v and nv, so without this step both its score columns would miss the scores.
void listScoresAsVerbalAndNonverbal(NotFound& entry, const ImportRow&, const ProgramValues&) {
    // The exchange also empties the source, so each score is listed once: reading 45 and math 62
    // end as v 45 and nv 62, with er and m empty.
    entry.v = std::exchange(entry.er, {});
    entry.nv = std::exchange(entry.m, {});
}

/// `star360`, the single tab score file.
const Family star360{
    .layout = districtLayout(FileForm::Tabs, {&ImportRow::reading, &ImportRow::math}),
    .columns = keyAndNames(
        {{"Grade", &ImportRow::grade}, {"Read", &ImportRow::reading}, {"Math", &ImportRow::math}}),
    .order = RowOrder::ByKey,
    .lines = {.after = {"Test Scores should NOT all be single digits in a column."}},
    .apply = addAchievementResults,
    .listedIds = ListedIds::Both,
    .amendListed = listScoresAsVerbalAndNonverbal,
    .report = reportOf({{"Read", &NotFound::v}, {"Math", &NotFound::nv}}),
};

// The text is held as a view and not copied, so callers must pass one that lasts, as the literals
// below do.
constexpr DateQuestions inApril(std::string_view testPrompt) {
    return {testPrompt, "09/05/2021", {4, 30}, {9, 5}};
}

// The services day is a parameter because the two STAR importers preset different ones, November 5
// by State ID and November 1 by PowerSchool ID.
constexpr DateQuestions starDates(PresetDay servicesDate) {
    return {"STAR Testing Date (i.e. 09/01/2024):", "11/01/2024", {9, 1}, servicesDate};
}

constexpr auto kteaDates = inApril("KTEA3 Testing Date (i.e. 04/30/2021):");
constexpr auto parccDates = inApril("PARCC Testing Date (i.e. 04/30/2021):");
constexpr auto sbDates = inApril("SB Testing Date (i.e. 04/30/2021):");
constexpr auto stanfordDates = inApril("Stan10 Testing Date (i.e. 04/30/2021):");
constexpr auto wjivDates = inApril("WJ-IV Testing Date (i.e. 04/30/2021):");

} // namespace

// Objects of one file are initialised from top to bottom, so star360 must stay above the importers
// that take it.
const Importer ktea3{star360, Key::StateId, "KTEA3 - State ID", kteaDates, "KTEA3"};
const Importer ktea3ps{star360, Key::PowerSchoolId, "KTEA3 - PowerSchool ID", kteaDates, "KTEA3"};

// The last text is the name stored with each student's result, so changing it would set new
// results apart from those already stored.
const Importer parcc{star360, Key::StateId, "PARCC - State ID", parccDates, "PARCC"};
const Importer parccps{star360, Key::PowerSchoolId, "PARCC - PowerSchool ID", parccDates, "PARCC"};

const Importer sb{star360, Key::StateId, "SB - State ID", sbDates, "SB"};
const Importer sbps{star360, Key::PowerSchoolId, "SB - PowerSchool ID", sbDates, "SB"};

const Importer stan10{star360, Key::StateId, "Stan10 - State ID", stanfordDates, "Stan10"};
const Importer stan10ps{star360, Key::PowerSchoolId, "Stan10 - PowerSchool ID", stanfordDates,
                        "Stan10"};

const Importer wjiv{star360, Key::StateId, "WJ-IV - State ID", wjivDates, "WJ-IV"};
const Importer wjivps{star360, Key::PowerSchoolId, "WJ-IV - PowerSchool ID", wjivDates, "WJ-IV"};

const Importer star{star360, Key::StateId, "STAR - State ID", starDates({11, 5}), "STAR"};
const Importer starps{star360, Key::PowerSchoolId, "STAR - PowerSchool ID", starDates({11, 1}),
                      "STAR"};

} // namespace zarn

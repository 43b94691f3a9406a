/*
 * Builds the aptitude imports for CogAT, NGAT, NNAT3 and Raven from a few shared families. Most
 * start from fourScoreFamily, which fixes the preview columns, the storing step and the report;
 * the CogAT export then replaces the report and adds its own filter and a G value. Matched rows
 * that hold a score are stored by addAptitudeResults under the importer's test name. Unmatched
 * ones become not-found entries, so the step that fills an entry and the report that shows it must
 * agree on the fields.
 */
#include "import/aptitude/importers.h"
#include "import/batch.h"
#include "import/import_report.h"

#include <algorithm>

namespace zarn {
namespace {

// Pairs each report heading with the field that listed() fills for it. The families below read
// this vector while they are being initialised, so it must stay above them.
const std::vector<ListedScore> fourScores{{"Total", &NotFound::tot},
                                          {"Verbal", &NotFound::v},
                                          {"NonVerbal", &NotFound::nv},
                                          {"Quantitative", &NotFound::q}};

// The caller chooses the layout and which IDs the not-found list shows. With KeyOnly, listed()
// writes 0 for the ID that is not the importer's key.
Family fourScoreFamily(Layout layout, ListedIds ids) {
    return {.layout = std::move(layout),
            .columns = keyAndNames({{"Grade", &ImportRow::grade},
                                    {"Total", &ImportRow::total},
                                    {"V", &ImportRow::verbal},
                                    {"NV", &ImportRow::nonverbal},
                                    {"Q", &ImportRow::quantitative}}),
            .apply = addAptitudeResults,
            .listedIds = ids,
            .report = reportOf(fourScores)};
}

Layout fourScoreLayout(FileForm form) {
    return districtLayout(form, {&ImportRow::total, &ImportRow::verbal, &ImportRow::nonverbal,
                                 &ImportRow::quantitative});
}

// Borrows m, the math field of the entry, since no layout here fills a math score. The district
// decides only what is listed: addAptitudeResults passes the G value on for every district.
void listGValue(NotFound& entry, const ImportRow& row, const ProgramValues& values) {
    if (values.disnum == districtWithGValue) {
        entry.m = textOf(row, &ImportRow::other);
    }
}

void previewWithGValue(Context& context, const Batch& batch) {
    // A copy, because the shared list also serves families without a G column.
    std::vector<ListedScore> scores = fourScores;
    // Must stay the same condition as in listGValue. If the two differed, the report would show a
    // G column without its values, or hide values that were listed.
    if (batch.values.disnum == districtWithGValue) {
        scores.push_back({"G", &NotFound::m});
    }
    previewUnmatched(context, batch, scores);
}

// The export also holds the records of other tests, which have no CogAT score. Each would store an
// empty result, which pushes the student's real ones down a slot.
bool hasGradeAndACogatScore(ImportRow& row, const Importer& importer) {
    // The G value is left out on purpose of this test: a record that holds only that one counts as
    // having no score and is dropped. takesPart may ask again with a copy of the row in which a
    // refused score cell reads 99, so a row whose only score is unreadable still gets listed with
    // its reason.
    const Score* scores[] = {&row.total, &row.verbal, &row.nonverbal, &row.quantitative};
    return isGradeTwoOrAbove(row, importer) &&
           std::ranges::any_of(scores, [](const Score* score) { return !score->empty(); });
}

// Each field is given by position, width and member. The verbal, quantitative and nonverbal ranks
// lie side by side, two characters each, at 1264, 1266 and 1268. That order differs from
// fourScoreLayout, and swapping two members would store one score as another without any error.
Family cogatExportFamily() {
    // Age percentile ranks, but for the G value, which is the composite's grade percentile rank.
    Family family = fourScoreFamily(
        rvrsidesi({fixedAt(1216, 2, &ImportRow::other), fixedAt(1264, 2, &ImportRow::verbal),
                   fixedAt(1266, 2, &ImportRow::quantitative),
                   fixedAt(1268, 2, &ImportRow::nonverbal), fixedAt(1276, 2, &ImportRow::total)}),
        ListedIds::KeyOnly);
    family.keeps = hasGradeAndACogatScore;
    // Belongs with the report set next: this one puts the G value into the entry, and
    // previewWithGValue shows it.
    family.amendListed = listGValue;
    family.report = previewWithGValue;
    return family;
}

// Stricter than the CogAT filter, which asks only for a cell that is not empty: here a score whose
// number is 0 drops the row too.
bool hasGradeAndNonverbalScore(ImportRow& row, const Importer& importer) {
    return isGradeTwoOrAbove(row, importer) && numericValue(row.nonverbal) != 0;
}

const Family cogatExport = cogatExportFamily();
const Family cogatTabs = fourScoreFamily(fourScoreLayout(FileForm::Tabs), ListedIds::Both);
const Family ngatTabs = fourScoreFamily(fourScoreLayout(FileForm::Tabs), ListedIds::KeyOnly);
const Family ngatCsv = fourScoreFamily(fourScoreLayout(FileForm::Csv), ListedIds::KeyOnly);
const Family nonverbalTabs{
    .layout = districtLayout(FileForm::Tabs, {&ImportRow::nonverbal}),
    .keeps = hasGradeAndNonverbalScore,
    .columns = keyAndNames({{"Grade", &ImportRow::grade}, {"NV", &ImportRow::nonverbal}}),
    .apply = addAptitudeResults,
    .listedIds = ListedIds::Both,
    .report = reportOf({{"NonVerbal", &NotFound::nv}}),
};

// Callers vary only the two texts; the preset days stay August 20 for the test and September 5 for
// services.
constexpr DateQuestions inAugust(std::string_view testPrompt, std::string_view servicesExample) {
    return {testPrompt, servicesExample, {8, 20}, {9, 5}};
}

constexpr auto cogatDates = inAugust("CogAT Testing Date (i.e. 08/20/2022):", "09/01/2022");
// Kept apart from inAugust because here the test falls in November and services begin in the
// September of the following year, as the two examples show.
constexpr DateQuestions cogatNovemberDates{
    "CogAT Testing Date (i.e. 11/01/2022):", "09/01/2023", {11, 1}, {9, 5, 1}};
constexpr auto ngatStateDates = inAugust("NGAT Testing Date (i.e. 10/20/2023):", "09/01/2024");
constexpr auto ngatPsDates = inAugust("NGAT Testing Date (i.e. 08/20/2023):", "09/01/2024");
constexpr auto nnatDates = inAugust("NNAT Testing Date (i.e. 08/20/2022):", "09/01/2022");
constexpr auto ravenDates = inAugust("Raven Testing Date (i.e. 08/20/2022):", "09/01/2022");

} // namespace

const Importer cogatsi{cogatExport, Key::StateId, "CogAT State ID - Date of Data", cogatDates,
                       "CogAT"};
const Importer cogatps{cogatExport, Key::PowerSchoolId, "CogAT PowerSchool ID - Date of Data",
                       cogatDates, "CogAT"};
const Importer cogattab{cogatTabs, Key::StateId, "CogAT State ID Delimited Tab - Date of Data",
                        cogatDates, "CogAT"};
// The one CogAT importer that presets the November test date; the other three use the August one.
const Importer cogattabps{cogatTabs, Key::PowerSchoolId,
                          "CogAT PowerSchool ID Delimited Tab - Date of Data", cogatNovemberDates,
                          "CogAT"};

const Importer ngatsi{ngatTabs, Key::StateId, "NGAT State ID Delimited Tab - Date of Data",
                      ngatStateDates, "NGAT"};
const Importer ngatps{ngatTabs, Key::PowerSchoolId, "NGAT PowerSchool ID - Date of Data",
                      ngatPsDates, "NGAT"};
// Stores under the same test name as the tab importers, so a stored result does not tell which
// form of file it came from.
const Importer ngatsicsv{ngatCsv, Key::StateId, "NGAT State ID CSV - Date of Data", ngatStateDates,
                         "NGAT"};
const Importer ngatpscsv{ngatCsv, Key::PowerSchoolId, "NGAT PowerSchool ID - Date of Data",
                         ngatPsDates, "NGAT"};

// NNAT and Raven share nonverbalTabs, so the test name alone tells their stored results apart.
// Only the nonverbal score is read from these files, and the other scores of the result stay
// empty.
const Importer nnattab{nonverbalTabs, Key::StateId, "NNAT State ID Delimited Tab - Date of Data",
                       nnatDates, "NNAT3"};
const Importer nnattabps{nonverbalTabs, Key::PowerSchoolId,
                         "NNAT PowerSchool ID Delimited Tab - Date of Data", nnatDates, "NNAT3"};

const Importer ravens10{nonverbalTabs, Key::StateId, "Raven State ID Delimited Tab - Date of Data",
                        ravenDates, "Raven"};
const Importer ravens12{nonverbalTabs, Key::PowerSchoolId,
                        "Raven PowerSchool ID Delimited Tab - Date of Data", ravenDates, "Raven"};

} // namespace zarn

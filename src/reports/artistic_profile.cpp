/*
 * Writes the artistic student profile, one section for each area with its status and then its
 * referral and screening. profilePages calls composeAreas for each student's page, after the
 * identity is written.
 */
#include "reports/profile_pages.h"
#include "reports/profiles.h"

namespace zarn {
namespace {

void composeSteps(Composer& page, const ArtisticArea& area) {
    const Row cells{area.referred.text(),        area.referredBy.str(),
                    area.referrer.str(),         area.screened.text(),
                    area.certifiedTeacher.str(), area.communityTeacher.str(),
                    area.administrator.str()};
    // Row(cells.size()) is a row of seven empty texts, so the note appears only if all seven cells
    // are blank; a single filled one brings the whole table.
    if (cells == Row(cells.size())) {
        page.paragraph("No referral or screening on record.");
        return;
    }
    // The cells, the columns and the spans go by position: the first 3 belong to the referral and
    // the other 4 to the screening.
    page.gap(4);
    page.table({.columns = {{"Date", 5.3},
                            {"By", 6},
                            {"Name", 10},
                            {"Date", 5.3},
                            {"Certified\nArts Teacher", 8},
                            {"Community\nArts Teacher", 8},
                            {"Administrator", 8}},
                .spans = {{"Referral", 3}, {"Screening", 4}},
                .rows = {{cells}}});
}

void composeAreas(Composer& page, const Student& student) {
    for (const Art art : allArts) {
        const ArtisticArea& area = student.arts[art];
        page.gap();
        page.section(artNames[art]);
        page.facts({{"Status", area.status.str()},
                    {"Model", area.model.str()},
                    {"Found eligible", area.eligible.text()}},
                   3);
        composeSteps(page, area);
    }
}

} // namespace

Report profileart(Store& store, const ProgramValues& values, std::vector<RecordId> students) {
    return profilePages(store, values, "Artistic Student Profile", std::move(students),
                        composeAreas);
}

} // namespace zarn

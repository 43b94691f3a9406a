/*
 * Renders student profiles from stored records and compares the page text and table rows with what
 * the record holds. The fixture offers one well-filled student, who is added to the store inside
 * each test, so a test can change her first. profile and profileart take the store, the code
 * values and a list of record ids, and both return a Report. The last test runs the two forms over
 * the fullest record and over no record at all.
 */
#include "reports/profiles.h"
#include "support/district_fixture.h"
#include "support/reports.h"

namespace zarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Profiles : public DistrictTest {
protected:
    // Carries raw results as well as the da, db and dc qualifying slots, because the profile
    // prints them in separate tables. The accented letters check that text beyond ASCII reaches
    // the page unchanged.
    Student zoe{.psid = 1001,
                .lname = "Muñoz",
                .fname = "Zoë A",
                .grade = "4",
                .school = "Alder Elementary",
                .teacher = "Ms. Okafor",
                .dob = {2016, 5, 31},
                .guardians = "Inés and Tomás Muñoz",
                .address = "12 Mill Lane",
                .city = "Pine Hills",
                .aptitude = {{{"CogAT", "94", "95", "91", "88", "", "2", {2023, 10, 12}}}},
                .achievement = {{{"MAP", "96", "81", "3", {2025, 4, 20}}}},
                .pti = {"12", "19", "4", {2026, 2, 3}},
                .daname = "CogAT",
                .datot = "94",
                .dav = "95",
                .dag = "2",
                .dad = {2023, 10, 12},
                .dbname = "MAP",
                .dber = "96",
                .dbg = "3",
                .dbd = {2025, 4, 20},
                .dcname = "GPA",
                .gtstatus = "GT-AB",
                .gtserve = "Yes",
                .gtmodel = "E",
                .zarn_date = {2025, 8, 18},
                .comments = {{"", "Reads far above her grade."}}};
};

TEST_F(Profiles, TheAcademicOneShowsStatusQualifyingDataResultsAndComments) {
    const RecordId other = add({.lname = "Adams", .grade = "0", .gtstatus = "No"});
    // The ids are passed with Zoë first, though Adams was stored earlier and sorts before her. The
    // pages must follow the order of the ids.
    const Report report = profile(store, values, {add(zoe), other});

    ASSERT_EQ(report.pageCount, 2);
    EXPECT_THAT(textOf(report.page(0)),
                AllOf(HasSubstr("Zoë A Muñoz\nSchool | Alder Elementary | Grade | 4\n"),
                      HasSubstr("Status | GT-AB: Identified"),
                      HasSubstr("08/18/2025 | Serving this year | Yes | Strength | ELA\n"),
                      HasSubstr("Comments\nReads far above her grade.\n")));
    // The first two rows come from the qualifying slots, and the rest from the results. The dc
    // slot names GPA but has no score or date, and gives no row. A missing score inside a row,
    // such as the task's total, stays as an empty cell.
    EXPECT_THAT(
        tableRowsOf(report.page(0)),
        ElementsAre(Row{"A: CogAT", "10/12/2023", "2", "Total 94, Verbal 95"},
                    Row{"B: MAP", "04/20/2025", "3", "Reading/ELA 96"},
                    Row{"CogAT", "10/12/2023", "2", "94", "95", "91", "88"},
                    Row{"MAP", "04/20/2025", "3", "96", "81"},
                    Row{"Performance task, intermediate", "02/03/2026", "4", "", "12", "19"}));
    // A student with status No gets no qualifying part, and the absence of results is put into
    // words. Grade 0 prints as K.
    EXPECT_THAT(textOf(report.page(1)),
                AllOf(HasSubstr("Grade | K"), HasSubstr("No results on record."),
                      Not(HasSubstr("Qualif"))));
}

TEST_F(Profiles, TheArtisticOneShowsEachAreaUnderItsName) {
    // The entry is filled by position, so reordering the members of the area's type would change
    // what these values mean.
    zoe.arts[Music] = {"Currently Serving", "Summer", {2025, 9, 1}, "Parent", "Inés Muñoz",
                       {2025, 10, 2},       "91",     "92",         "93",     {2025, 11, 3}};
    const Report report = profileart(store, values, {add(zoe)});
    EXPECT_THAT(
        textOf(report),
        HasSubstr(
            "Music\nStatus | Currently Serving | Model | Summer | Found eligible | 11/03/2025"));
    EXPECT_THAT(tableRowsOf(report), ElementsAre(Row{"09/01/2025", "Parent", "Inés Muñoz",
                                                     "10/02/2025", "91", "92", "93"}));
}

TEST_F(Profiles, FitTheFullestRecordAndSayWhenThereIsNobody) {
    Student full = studentWithEveryField();
    // A GT status brings in the qualifying part, which the student with status No above doesn't
    // have, so the page is tested at its fullest.
    full.gtstatus = "GT-AB";
    const RecordId id = add(full);
    // Both forms share one signature, which is what lets them stand in one list. An empty list of
    // ids must still give a page, not a report without any.
    for (const auto form : {profile, profileart}) {
        EXPECT_THAT(flawsOf(form(store, values, {id})), IsEmpty());
        EXPECT_THAT(textOf(form(store, values, {})),
                    AllOf(HasSubstr("No students"), HasSubstr("Page 1 of 1")));
    }
}

} // namespace
} // namespace zarn

/*
 * Enrols students, turns report choices into student lists, and checks which surnames come out and
 * what the printed pages show. Most tests pass expect a table of status, category and surnames; it
 * writes each pair into the shared choices, calls the list maker and lets names run the selection.
 * Dates, school, wildcard and page breaks set on choices stay in force for later tables in the
 * same test, so the order of those assignments matters. pages follows the same path when the
 * printed rows are the point.
 */
#include "records/code_tables.h"
#include "reports/lists.h"
#include "support/district_fixture.h"
#include "support/reports.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// first and last are both ends of the default range and count as inside it. later is one day past
// the end, so a student dated later shows that the range shuts someone out.
constexpr Date first{2025, 9, 1};
constexpr Date last{2025, 9, 30};
constexpr Date later{2025, 10, 1};
// Keeps a missing list apart from a list that matched nobody, which comes out as an empty string.
const std::string noList = "(no list)";

class Lists : public DistrictTest {
protected:
    /// In grade 3 at Alder Elementary, unless the student says otherwise.
    void enrol(Student student) {
        if (student.sch_code.empty()) {
            student.sch_code = "12-34-010";
            student.school = "Alder Elementary";
        }
        student.grade = student.grade.empty() ? "3" : student.grade.str();
        add(student);
    }

    // Gives (no list) both when the maker returned nothing and when the selection did. The
    // surnames keep the order of the selection, so comparing them checks sorting as well as
    // membership.
    std::string names(const std::optional<StudentList>& list) {
        const auto students = list ? selectStudents(store, values, *list) : std::nullopt;
        return students ? join(lastNames(students->ids), " ") : noList;
    }

    // value() throws if there is no list or no selection, so call this only for choices known to
    // give one.
    Report pages(const std::optional<StudentList>& list) {
        return selectStudents(store, values, list.value()).value().pages;
    }

    // Changes the fixture's own choices and returns a reference to them, so the next call
    // overwrites what the last one returned. Leaving out the category clears it.
    const ReportChoices& choose(std::string_view status, std::string_view category = {}) {
        choices.stchoice = status;
        choices.stgchoice = category;
        return choices;
    }

    struct Case {
        std::string status;
        std::string category;
        std::string listed;
    };

    // Takes any callable that turns ReportChoices into an optional StudentList. The message names
    // the pair, since many rows of a table expect the same surnames.
    template <class MakeList>
    void expect(MakeList makeList, const std::vector<Case>& cases) {
        for (const auto& [status, category, listed] : cases) {
            EXPECT_EQ(names(makeList(choose(status, category))), listed)
                << status << " / " << category;
        }
    }

    // GoogleTest builds a new fixture for every test, so changes made here don't reach the next
    // one.
    ReportChoices choices{.begdate = first, .enddate = last};
};

TEST_F(Lists, GiftedRostersGoByStatusAndServingCode) {
    // Each shipped serving code becomes a student with the code as surname, so the expected
    // strings read as lists of codes. N/A is the one who isn't gifted, and Yes-Moved the only
    // GT-AB. The flags A and AB serve the wildcard row: a wildcard of A must find Yes and leave
    // out No-Other, so it isn't a prefix match.
    for (const std::string& code : shippedItems(shipped::gtserve)) {
        enrol({.lname = code,
               .gtstatus = code == "N/A" ? "No" : (code == "Yes-Moved" ? "GT-AB" : "GT-96"),
               .gtserve = code,
               .zarn_date = code == "No-Admin" ? Date{2022, 7, 31} : first,
               .flag = code == "N/A",
               .gtflag = code == "Yes" ? "A" : (code == "No-Other" ? "AB" : "")});
    }
    // Would belong in several of the lists below, so its absence from them shows that deleted
    // students are skipped.
    enrol({.deleted = true, .lname = "Deleted", .gtstatus = "GT-96", .gtserve = "Yes"});
    const std::string removed = "Yes-Moved Yes-Rmvd-Adm Yes-Rmvd-S/P";
    const std::string unserved =
        "No-Admin No-APStudent No-LeftDist No-NextYear No-Other No-Stu/Par";
    const std::string everyGifted = unserved + " Yes " + removed;
    const std::string notServing = "Gifted But Not Serving - ";
    choices.wildcard = "A";
    expect(repprint,
           {
               {"Gifted", "Gifted All", everyGifted},
               {"Gifted", "Gifted Serving Including Moved/Removed Students", "Yes " + removed},
               {"Gifted", "Gifted Serving Not Including Moved/Removed Students", "Yes"},
               {"Gifted", "Gifted Served But Moved/Removed", removed},
               {"Gifted", notServing + "All", unserved},
               {"Gifted", notServing + "Until Next Year", "No-NextYear"},
               {"Gifted", notServing + "AP/IB Students", "No-APStudent"},
               {"Gifted", notServing + "Left District", "No-LeftDist"},
               {"Gifted", notServing + "Administrative", "No-Admin"},
               {"Gifted", notServing + "Student/Parent Request", "No-Stu/Par"},
               {"Gifted", notServing + "Other", "No-Other"},
               {"GT-AB", "Gifted Qualifying Data", "Yes-Moved"},
               {"GT-AB", notServing + "All", ""},
               {"GT-BC", "Gifted All", noList},
               {"Gifted", "Met-A", noList},
               {"All", "All", "N/A " + everyGifted},
               {"Flag", "N/A (Flag or Wildcard)", "N/A"},
               {"Flag", "All", noList},
               {"WildCard", "N/A (Flag or Wildcard)", "Yes"},
           });

    // No-Admin is dated 31 July 2022 and the others 1 September 2025. Starting the range on that
    // July day keeps everyone; ending it there too leaves No-Admin alone.
    choices.begdate = {2022, 7, 31};
    expect(repprint, {{"Gifted", "Gifted All", everyGifted}});
    choices.enddate = choices.begdate;
    expect(repprint, {{"Gifted", "Gifted All", "No-Admin"}});
}

TEST_F(Lists, AnAssessmentRosterGoesByTheQualifyingResultAndItsDate) {
    // Surnames repeat the test names, and each group fills another qualifying slot: da here, db
    // and dc below. The blank and small letters in the first name must not keep it from being
    // found as CogAT.
    for (const char* test :
         {" cogat", "DAS", "NGAT", "NNAT2", "Ravens", "SB5", "WISC-V", "WJ-IV-COG"}) {
        enrol({.lname = trimmed(test), .daname = test, .dad = first, .gtstatus = "GT-96"});
    }
    for (const char* test : {"Iowa", "ITBS", "iReady", "KTEA-3", "KTEA3", "MAP", "PARCC", "SB",
                             "SCPASS", "Stan10", "STAR", "WJ-IV"}) {
        enrol({.lname = test, .dbname = test, .dbd = last, .gtstatus = "GT-AB"});
    }
    for (const char* test : {"GPA", "PTA Int", "PTA Pri"}) {
        enrol({.lname = test, .dcname = test, .dcd = last, .gtstatus = "GT-AC"});
    }
    // The da date is past the range while the db date is inside it. The student must stay out of
    // via CogAT, because the date that counts is the one in the slot with the test's name.
    enrol({.lname = "Later", .daname = "CogAT", .dad = later, .dbd = last, .gtstatus = "GT-AB"});

    // One category can gather several names: Iowa takes ITBS, SCReady takes SCPASS, and NNAT3
    // takes NNAT2. Names that merely begin alike stay apart, as SB and SB5 or WJ-IV and WJ-IV-COG
    // do.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"CogAT", "cogat"},         {"DAS", "DAS"},
        {"NGAT", "NGAT"},           {"NNAT3", "NNAT2"},
        {"Raven", "Ravens"},        {"SB5", "SB5"},
        {"WISC-V", "WISC-V"},       {"WJ-IV-COG", "WJ-IV-COG"},
        {"Iowa", "Iowa ITBS"},      {"iReady", "iReady"},
        {"KTEA-3", "KTEA-3 KTEA3"}, {"MAP", "MAP"},
        {"PARCC", "PARCC"},         {"SB", "SB"},
        {"SCReady", "SCPASS"},      {"Stan10", "Stan10"},
        {"STAR", "STAR"},           {"WJ-IV", "WJ-IV"},
        {"PTA", "PTA Int PTA Pri"}, {"GPA", "GPA"}};
    for (const auto& [test, listed] : cases) {
        expect(repprint, {{"Gifted", "via " + test, listed}});
    }
}

TEST_F(Lists, ReassessmentListsGoByTheDimensionAndOneSlotsNameDateAndScore) {
    // Puts the main result in the fourth aptitude slot and the other in the first, so a search
    // that stops at the first slot would miss it.
    const auto metA = [&](const char* name, AptitudeResult one, AptitudeResult other = {}) {
        enrol(
            {.lname = name, .aptitude = {other, {}, {}, one}, .gtstatus = "Met-A", .duprec = "A"});
    };
    metA("A93", {.name = "CogAT", .verbal = "93", .date = first});
    // The CogAT has 92 and a 99 that sits in other, which doesn't bring the student into via
    // CogAT. The SB5 composite of 94 does bring them into via SB5.
    metA("A92", {.name = "CogAT", .verbal = "92", .other = "99", .date = first},
         {.name = "SB5", .composite = "94", .date = last});
    // One slot has the date and score but the name in capitals, the other the right name and score
    // but a later date. Neither is enough alone, and parts of two slots must not be combined.
    metA("ACaps", {.name = "COGAT", .verbal = "99", .date = first},
         {.name = "CogAT", .verbal = "99", .date = later});
    // The result goes into the eighth achievement slot. The status is PTA and duprec is B, so the
    // Met-B lists find these students by duprec and the PTA lists by status. Only three attempts
    // set S in ngt.
    const auto metB = [&](const char* name, int attempts, AchievementResult result) {
        Student student{.lname = name, .gtstatus = "PTA", .apt_att = attempts, .duprec = "B"};
        student.achievement[7] = result;
        student.ngt = attempts == 3 ? "S" : "";
        enrol(student);
    };
    metB("B94", 0, {.name = "SB", .reading = "94", .date = last});
    // Both scores are 93, one short of the 94 that puts B94 into via SB. With one attempt behind
    // it, B93 is listed under Need 2A but not under Need A, which takes B94 with none.
    metB("B93", 1, {.name = "SB", .reading = "93", .math = "93", .date = last});
    metB("BKtea", 2, {.name = "KTEA3", .math = "99", .date = first});
    // BCut is listed under via SCReady with a reading of 100 and S in ngt, whereas BNoCut has 900
    // without the S and is left out.
    metB("BCut", 3, {.name = "SCReady", .reading = "100", .date = first});
    metB("BNoCut", 2, {.name = "SCReady", .reading = "900", .date = first});
    enrol({.lname = "C", .gtstatus = "Met-C", .duprec = "C"});

    const std::string everyB = "B93 B94 BCut BKtea BNoCut";
    // A test of the wrong dimension gives no list at all, as SB does for Met-A and SB5 for Met-B.
    // WJ-IV does belong to Met-B, so its list exists and is empty.
    expect(repprint,
           {
               {"Met-A", "Met-A", "A92 A93 ACaps"},
               {"Met-A", "via CogAT", "A93"},
               {"Met-A", "via SB5", "A92"},
               {"Met-A", "via SB", noList},
               {"Met-B", "Met-B", everyB},
               {"Met-B", "Met-B (Need A)", "B94"},
               {"Met-B (Need A)", "Met-B", "B94"},
               {"Met-B (Need 2A)", "Met-B", "B93 B94"},
               {"Met-B", "via SB", "B94"},
               {"Met-B", "via SB5", noList},
               {"Met-B", "via WJ-IV-COG", noList},
               {"Met-B", "via WJ-IV", ""},
               {"Met-B", "via KTEA-3", "BKtea"},
               {"Met-B", "via SCReady", "BCut"},
               {"Met-C", "Met-C", "C"},
               {"Met-D (Met-A or Met-B)", "Met-D (Met-A or Met-B)", "A92 A93 ACaps " + everyB},
               {"PTA", "PTA", everyB},
               {"PTA", "via PTA", everyB},
           });
}

TEST_F(Lists, EveryShippedStatusAndCategoryLeadsToAList) {
    // These are copies to cross off, separate from the lists being looped over, because erasing
    // from a list during its own loop would invalidate the iteration. Whatever is left at the end
    // never led to a list with any partner.
    Row statuses = shippedItems(shipped::zarnstat);
    Row categories = shippedItems(shipped::zarnserve);
    for (const std::string& status : shippedItems(shipped::zarnstat)) {
        for (const std::string& category : shippedItems(shipped::zarnserve)) {
            if (repprint(choose(status, category))) {
                std::erase(statuses, status);
                std::erase(categories, category);
            }
        }
    }
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_THAT(categories, IsEmpty());
}

TEST_F(Lists, ThePageBreaksDecideOrderAndGroups) {
    const auto enrolAt = [&](const char* name, const char* grade, const char* school) {
        enrol({.lname = name,
               .grade = grade,
               .sch_code = school,
               .school = "Oak",
               .gtstatus = "PTA",
               .duprec = "A"});
    };
    enrolAt("Cole", "10", "12-34-010");
    enrolAt("Bell", "9", "12-34-010");
    enrolAt("Dunn", "9", "12-34-010");
    enrolAt("Abel", "10", "12-34-020");
    enrolAt("Eads", "9", "00-00-000");
    enrolAt("Kindergarten", "0", "12-34-010");
    // Leaves out Eads, whose code is Left District's. Kindergarten differs from Cole only in name
    // and grade 0 and is missing too, which leaves the four students counted below.
    choices.range.schoice = "Not       Including Left District";

    // With both breaks there are three groups: school 010 grade 10, school 010 grade 9 and school
    // 020 grade 10. Grade 10 comes first there, but after grade 9 when only the grade breaks the
    // page. With no break the order is by surname.
    const std::vector<std::tuple<PageBreaks, std::string, std::size_t, std::string>> cases{
        {{true, true}, "Cole Bell Dunn Abel", 3, "12-34-010 Oak  ·  Grade 10 | 1 student"},
        {{true, false}, "Bell Cole Dunn Abel", 2, "12-34-010 Oak | 3 students"},
        {{false, true}, "Bell Dunn Abel Cole", 2, "Grade 9 | 2 students"},
        {{false, false}, "Abel Bell Cole Dunn", 1, "Total: 4 students"}};
    for (const auto& [breaks, order, pageCount, group] : cases) {
        choices.breaks = breaks;
        const auto list = repprint(choose("All", "All"));
        EXPECT_EQ(names(list), order);
        EXPECT_EQ(pages(list).pageCount, pageCount);
        EXPECT_THAT(textOf(pages(list).page(0)), HasSubstr(group));
        // The reassessment list keeps one order whatever the breaks are, so it is checked again on
        // every pass.
        expect(repprint, {{"Met-A", "Met-A", "Cole Bell Dunn Abel"}});
    }
}

TEST_F(Lists, ResultsStandBesideTheStudent) {
    enrol({.psid = 7,
           .lname = "Gifted",
           .fname = "Gia",
           .daname = "CogAT",
           .datot = "94",
           .danv = "97",
           .dag = "0",
           .dad = first,
           .dcname = "GPA",
           .dcgpa = "3.80",
           .dcg = "5",
           .dcd = last,
           .gtstatus = "GT-AC",
           .zarn_date = later});
    // The status date is 1 October, past the range, yet the student is listed, as both results are
    // dated inside it. A second result gets its own row with the student's columns blank, and a
    // test grade of 0 prints as K.
    EXPECT_THAT(tableRowsOf(pages(repprint(choose("Gifted", "Gifted Qualifying Data")))),
                ElementsAre(Row{"Gifted, Gia", "7", "3", "GT-AC", "10/01/2025", "CogAT",
                                "Total 94, NV 97", "K", "09/01/2025"},
                            Row{"", "", "", "", "", "GPA", "GPA 3.80", "5", "09/30/2025"}));

    // Of the four results two are printed. MAP counts for its 95 in math, and the 50 in reading is
    // shown with it; Iowa has 93 twice and is dropped. For SCReady in grade 3, 645 in reading
    // counts and 600 doesn't.
    enrol({.lname = "Met",
           .fname = "Max",
           .achievement = {{{"MAP", "50", "95", "2", first},
                            {"Iowa", "93", "93", "2", first},
                            {"SCReady", "600", "600", "3", first},
                            {"SCReady", "645", "600", "3", last}}},
           .gtstatus = "PTA",
           .duprec = "B"});
    EXPECT_THAT(tableRowsOf(pages(repprint(choose("Met-B", "Met-B")))),
                ElementsAre(Row{"Met, Max", "", "3", "PTA", "0", "B", "MAP", "Reading 50, Math 95",
                                "2", "09/01/2025"},
                            Row{"", "", "", "", "", "", "SCReady", "ELA 645, Math 600", "3",
                                "09/30/2025"}));
}

TEST_F(Lists, ReferralsGoByTheirDate) {
    enrol({.lname = "First", .refrd = true, .refrd_d = first});
    enrol({.lname = "Later", .refrd = true, .refrd_d = later});
    enrol({.lname = "Undated", .refrd = true});
    // Has a date in range but refrd is not set, so the date alone must not list the student.
    enrol({.lname = "Withdrawn", .refrd_d = first});
    enrol({.lname = "Both", .arts = {{{.referred = first}, {}, {.referred = last}}}});
    // The areas stand in the order Dance, Drama, Music, Visual Art. Painter's dance referral is
    // too late and the visual art one is in time, so the student appears under Any and Visual Art
    // but not under Dance.
    enrol({.lname = "Painter", .arts = {{{.referred = later}, {}, {}, {.referred = last}}}});

    expect(academicReferrals, {{"", "", "First"}});
    expect(artisticReferrals, {{"Any", "", "Both Painter"},
                               {"Dance", "", "Both"},
                               {"Drama", "", ""},
                               {"Music", "", "Both"},
                               {"Visual Art", "", "Painter"}});
    // An empty start date lets in referrals without a date. Later stays out, because the end date
    // still applies.
    choices.begdate = {};
    expect(academicReferrals, {{"", "", "First Undated"}});
}

TEST_F(Lists, DidNotQualifyTakesThoseTestedWhoAreNotGifted) {
    enrol({.lname = "Apt", .aptitude = {{{}, {.name = " SB5", .date = first}}}, .gtstatus = "No"});
    enrol({.lname = "Ach", .achievement = {{{.name = "SB", .date = last}}}, .gtstatus = "Met-A"});
    // Has no status at all and still counts as not gifted. The name KTEA3 must also be found under
    // KTEA-3.
    enrol({.lname = "Ktea", .achievement = {{{.name = "KTEA3", .date = last}}}});
    enrol({.lname = "Task", .pti = {.date = last}, .gtstatus = "PTA"});
    // The achievement test is past the range and only the date in pd_gr_d lies inside it. That
    // date doesn't count as being tested, so the student is in none of the lists.
    enrol({.lname = "Later", .achievement = {{{.name = "SB", .date = later}}}, .pd_gr_d = last});
    enrol({.lname = "Gifted", .sch_code = "12-34-020", .ptp = {.date = last}, .gtstatus = "GT-96"});

    expect(didNotQualify, {{"Any", "", "Ach Apt Ktea Task"},
                           {"PTA", "", "Task"},
                           {"SB5", "", "Apt"},
                           {"SB", "", "Ach"},
                           {"KTEA-3", "", "Ktea"},
                           {"MAP", "", ""}});
    // The only student at this school is the gifted one.
    choices.range.schoice = "12-34-020 Birch Middle";
    expect(didNotQualify, {{"Any", "", noList}});
    // Assigning the whole range also drops the school chosen above, so the grade alone decides
    // here.
    choices.range = {.glchoice = 15};
    expect(didNotQualify, {{"Any", "", ""}});
}

TEST_F(Lists, ArtisticRostersGoByAreaAndStatus) {
    // The arts slots are filled by position, so empty braces skip an area: Not has Dance and
    // Music, and Re only Visual Art.
    enrol({.lname = "Both", .arts = {{{"Currently Serving"}, {"Currently Serving"}}}});
    enrol({.lname = "Not", .arts = {{{"Not Currently Serving"}, {}, {"Ineligible"}}}});
    enrol({.lname = "Re", .arts = {{{}, {}, {}, {"Reassess/Rescreen"}}}, .flag = true});
    // The area goes in the status column and the area's status in the category column. Flag and
    // WildCard take the place of an area and are paired with the N/A category; Flag with a real
    // status gives no list.
    expect(repprintart, {{"Any", "Currently Serving", "Both"},
                         {"Dance", "Not Currently Serving", "Not"},
                         {"Any", "Eligible (Serving or Not)", "Both Not"},
                         {"Drama", "Eligible (Serving or Not)", "Both"},
                         {"Music", "Ineligible", "Not"},
                         {"Visual Art", "Reassess/Rescreen", "Re"},
                         {"Music", "Currently Serving", noList},
                         {"Any", "N/A (Flag or Wildcard)", noList},
                         {"Flag", "N/A (Flag or Wildcard)", "Re"},
                         {"Flag", "Reassess/Rescreen", noList},
                         {"WildCard", "N/A (Flag or Wildcard)", "Both Not Re"}});
}

} // namespace
} // namespace zarn

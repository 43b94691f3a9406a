/*
 * Holds the yearly stamp and the Form A counts to a district counted by hand, then tries the high
 * achievement rule on one result at a time. The counter test stamps before it counts, because the
 * stamp decides which students belong to the form's year.
 */
#include "forma/counters.h"
#include "forma/newly_identified.h"
#include "support/hand_counted_district.h"

namespace zarn {
namespace {

using FormACount = HandCountedDistrict;

TEST_F(FormACount, TheStampChangesOnlyThisYearsUnstampedGifted) {
    // Read before the stamp and then edited by hand, so comparing the whole lists also shows that
    // no other student changed.
    std::vector<Student> expected = everyone();
    ASSERT_EQ(expected.front().lname, "Young");
    expected.front().aform = values.aform = 2027; // the period still follows today's date
    stampFormAYear(store, values);
    EXPECT_EQ(everyone(), expected);
}

TEST_F(FormACount, EveryCounterEqualsTheHandCount) {
    stampFormAYear(store, values);
    const Screened screened = countScreened(store, firstDay);
    Counters counters =
        nameCounters(pdwn(store, values.aform, formAPeriod(today)), screened, screened.all());
    // Checked while the zeros are still in: 412 names, most of them zero. Once they are erased, a
    // counter that the list below leaves out has to be zero.
    EXPECT_EQ(counters.size(), 9 + 3 + 200 + 32 + 168);

    std::erase_if(counters, [](const auto& counter) { return counter.second == 0; });
    Counters expected;
    // The pieces join into one text, so each but the last needs its closing space. Without it
    // `rb=1` and `etot=7` would become one entry.
    for (const std::string& entry : split("w2=1 b2=1 o3=2 sw=1 sb=1 so=2 rtot=3 rw=1 rb=1 "
                                          "etot=7 ew=3 eb=2 p2=1 p296=1 p296w=1 p264w=1 "
                                          "p4=2 p496=1 p464o=1 p4ab=1 p4abw=1 "
                                          "p7=1 p7ac=1 p7acb=1 p12=2 p12bc=2 p12bcb=1 "
                                          "pt=6 pt96=2 ptab=1 ptac=1 ptbc=2 "
                                          "t96w=1 tabw=1 tacb=1 tbcb=1 "
                                          "p3s=1 p4s=2 p496ws=1 p5s=1 p596bs=1 p12s=1 p1296bs=1 "
                                          "t96ws=1 t96bs=2 "
                                          "a4osrva=1 atosrva=1 a7bsrdra=1 atbsrdra=1 "
                                          "a7bsrmus=1 atbsrmus=1 "
                                          "arfwdan=1 ascbdra=1 ascodra=1 anebdra=1 anebmus=1",
                                          ' ')) {
        const Row sides = split(entry, '=');
        expected[sides[0]] = wholeNumber(sides[1]);
    }
    EXPECT_EQ(counters, expected);
}

using HighAchievement = DistrictTest;

TEST_F(HighAchievement, IsJudgedOnTheFirstSlotOfASixthGrader) {
    const Date in2022{2022, 5, 1};
    // One score is enough: 94 beside a blank counts, while 93 twice does not. Grade and year
    // matter too, since 999 twice gives 0 for grade 9 and for a date in 2025.
    const std::vector<std::pair<AchievementResult, int>> cases{
        {{}, 0},
        {{"MAP", "93", "93", "6", today}, 0},
        {{"MAP", "94", "", "4", today}, 1},
        {{"MAP", "99", "99", "3", today}, 0},
        {{"SCReady", "672", "", "4", in2022}, 1},
        {{"scready", "671", "639", "4", in2022}, 0},
        {{"SCReady", "", "611", "4", {2021, 5, 1}}, 1},
        {{"SCReady", "999", "999", "9", in2022}, 0},
        {{"SCReady", "999", "999", "5", {2025, 5, 1}}, 0},
    };
    const RecordId id = add({.grade = "6", .gtstatus = "GT-96", .aform = 2026});
    for (const auto& each : cases) {
        const Student student = store.gtdata.change(id, [&](Student& s) {
            // The second slot holds a high result from the student's own grade, which would show
            // in the zero cases if it were judged too.
            s.achievement = {each.first, {"MAP", "99", "99", "6", today}};
        });
        EXPECT_EQ(pdwn(store, 2026, formAPeriod(today)).highAchievement[6].other, each.second)
            << testing::PrintToString(student);
    }
}

} // namespace
} // namespace zarn

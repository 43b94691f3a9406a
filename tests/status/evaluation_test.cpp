/*
 * Runs students through statchk and checks what the evaluation writes back: status, strength,
 * serving code, summary fields, dates, and the cleaning and ranking of results. A student is
 * assembled from a grade and a list of pieces, each filling one slot or group of fields;
 * evaluated() hands a copy to statchk with fixed program values and returns the changed copy.
 * Because today is a constant, the age limits in the tables fall on exact days. Several pieces put
 * their result in the last slot while the checks read the first, so these cases depend on the
 * ranking step as well.
 */
#include "status/evaluation.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarn {
namespace {

// Age limits count back from this day: for a student in grade 8, an aptitude result of 2021-03-15
// still counts and one of 2021-03-14 does not. Moving it shifts the edge dates in the tables
// below.
constexpr Date today{2026, 3, 15};
constexpr Date autumn{2025, 10, 1};
// Differs from today, so zarn_date shows which of the two was stamped: this one for an identified
// student, today for a student who is not gifted.
constexpr Date services{2026, 9, 5};

ProgramValues valuesWith(std::string_view serve = "N/A") {
    ProgramValues values(today);
    values.aform = 2026;
    values.gtdate_d = services;
    values.serve = serve;
    return values;
}

// Takes the student by value because statchk changes its argument in place; the caller's student
// stays as it was, ready to be printed or compared.
Student evaluated(Student student, std::string_view serve = "N/A") {
    statchk(student, valuesWith(serve));
    return student;
}

// A student is built from pieces: inGrade("6", {composite("96", "5"), gpa("3.80", "5")}).
using Piece = std::function<void(Student&)>;

// Pieces run in list order, so a later one overwrites an earlier one that fills the same slot.
Student inGrade(std::string_view grade, const std::vector<Piece>& pieces) {
    Student student{.grade = grade};
    for (const Piece& piece : pieces) {
        piece(student);
    }
    return student;
}

// Slots count from 1, the array from 0. Slot 5 is the place that ranking leaves empty, so a result
// put there survives only by being moved forward.
Piece aptitude(AptitudeResult result, int slot = 5) {
    return [=](Student& s) { s.aptitude[slot - 1] = result; };
}
Piece composite(const char* score, const char* grade, Date date = autumn) {
    return aptitude({.name = "CogAT", .composite = score, .grade = grade, .date = date});
}
Piece map(const char* reading, const char* math, const char* grade, Date date = autumn,
          int slot = 9) {
    // The piece copies the pointers, not the texts, so the texts must outlive it; string literals
    // do.
    return [=](Student& s) { s.achievement[slot - 1] = {"MAP", reading, math, grade, date}; };
}
// Fills the first slot, so it can stand beside a map() result in slot 9. The date is 1 May: seen
// from March 2026, a test of 2024 is less than two years old and one of 2023 is more.
Piece stateTest(const char* ela, const char* math, const char* grade, int year) {
    return [=](Student& s) { s.achievement[0] = {"SCReady", ela, math, grade, {year, 5, 1}}; };
}
Piece gpa(const char* average, const char* grade, Date date = autumn) {
    return [=](Student& s) { s.pd_gr = average, s.pd_g = grade, s.pd_gr_d = date; };
}
Piece primary(const char* verbal, const char* nonverbal, const char* grade) {
    return [=](Student& s) { s.ptp = {verbal, nonverbal, grade, autumn}; };
}
Piece intermediate(const char* verbal, const char* nonverbal, const char* grade) {
    return [=](Student& s) { s.pti = {verbal, nonverbal, grade, autumn}; };
}

// Pairs of rows sit on either side of a limit. A grade 6 student with a composite of 95 only meets
// A, while 96 identifies alone as GT-96. The age limits show in grade 8, at five years for
// aptitude and two for achievement; in grade 7 a result of 2020 still counts for both. An aptitude
// result from grade 1 does not count, even at 99.
TEST(Evaluation, GivesTheStatusAtEachThreshold) {
    // Each piece meets one dimension and no more: a through its composite of 93, b through 94 or
    // 99. Alone they give PTA in grade 2 for a and in grade 5 for b; together they give GT-AB.
    const Piece a = composite("93", "4");
    const Piece b = map("94", "99", "4");
    // An empty part means that the field stays empty, so "No|||" is a bare No. Strength is E or M
    // when one side prevails and B otherwise: MAP scores of 94 and 99 give M, 95 and 95 give B.
    // Intermediate task scores are held against separate minimums instead: 18 and 24 in grade 5
    // give E, because 18 is enough for verbal but nonverbal needs 25. "(Need A)" disappears once a
    // recent aptitude result exists, even a low one of 50, but a result from 2000 does not remove
    // it.
    const struct {
        const char* grade;
        std::vector<Piece> pieces;
        const char* outcome; // status, dimension met alone, strength, state-test flag
    } cases[]{
        {"7", {}, "No|||"},
        {"7", {composite("96", "2", {2020, 1, 1})}, "GT-96||B|"},
        {"8", {composite("96", "2", {2021, 3, 14})}, "No|||"},
        {"8", {composite("96", "2", {2021, 3, 15})}, "GT-96||B|"},
        {"6", {composite("95", "5")}, "Met-A|A||"},
        {"6", {composite("92", "5")}, "No|||"},
        {"2", {composite("99", "1")}, "No|||"},
        {"6",
         {aptitude({.name = "NGAT", .verbal = "93", .grade = "5", .date = autumn})},
         "Met-A|A||"},
        {"6",
         {aptitude({.name = "NNAT3", .nonverbal = "99", .grade = "5", .date = autumn})},
         "Met-A|A||"},
        {"6",
         {aptitude({.name = "NGAT", .quantitative = "93", .grade = "5", .date = autumn})},
         "Met-A|A||"},
        {"6", {aptitude({.name = "CogAT", .other = "99", .grade = "5", .date = autumn})}, "No|||"},
        {"2", {a}, "PTA|A||"},
        {"5", {b}, "PTA|B||"},
        {"1", {a}, "Met-A|A||"},
        {"6", {map("93", "93", "5")}, "No|||"},
        {"6", {map("94", "", "5")}, "Met-B (Need A)|B||"},
        {"6", {b, composite("50", "5")}, "Met-B|B||"},
        {"6", {b, composite("50", "5", {2000, 1, 1})}, "Met-B (Need A)|B||"},
        {"12", {map("", "94", "12")}, "Met-B (Need A)|B||"},
        {"12", {map("", "94", "13")}, "No|||"},
        {"6", {map("99", "99", "1")}, "No|||"},
        {"7", {map("99", "", "5", {2020, 1, 1})}, "Met-B (Need A)|B||"},
        {"8", {map("99", "", "5", {2024, 3, 14})}, "No|||"},
        {"8", {map("99", "", "5", {2024, 3, 15})}, "Met-B (Need A)|B||"},
        {"6", {stateTest("735", "", "5", 2024)}, "Met-B (Need A)|B||S"},
        {"6", {stateTest("734", "699", "5", 2024)}, "No|||"},
        {"6", {stateTest("", "700", "5", 2024)}, "Met-B (Need A)|B||S"},
        {"6", {stateTest("999", "999", "5", 2022)}, "No|||"},
        {"9", {stateTest("999", "999", "9", 2025)}, "No|||"},
        {"8", {stateTest("999", "999", "5", 2023)}, "No|||"},
        {"6", {stateTest("723", "", "4", 2025), a}, "GT-AB||E|"},
        {"6", {gpa("3.75", "5")}, "Met-C|C||"},
        {"6", {gpa("3.74", "5")}, "No|||"},
        {"5", {gpa("4.00", "4")}, "No|||"},
        {"7", {gpa("4.00", "5")}, "No|||"},
        {"3", {primary("16", "", "2")}, "Met-C|C||"},
        {"3", {primary("15", "15", "2")}, "No|||"},
        {"3", {primary("17", "17", "3")}, "No|||"},
        {"9", {primary("", "18", "3")}, "Met-C|C||"},
        {"5", {primary("30", "30", "4")}, "No|||"},
        {"5", {intermediate("15", "22", "4")}, "Met-C|C||"},
        {"5", {intermediate("15", "21", "4")}, "No|||"},
        {"5", {intermediate("17", "24", "5")}, "No|||"},
        {"5", {intermediate("17", "25", "5")}, "Met-C|C||"},
        {"6", {a, b, gpa("4.00", "5")}, "GT-AB||M|"},
        {"6", {a, map("95", "95", "5")}, "GT-AB||B|"},
        {"6", {b, gpa("4.00", "5")}, "GT-BC||M|"},
        {"6", {a, gpa("4.00", "5"), primary("20", "1", "2")}, "GT-AC||B|"},
        {"6", {a, primary("16", "17", "2")}, "GT-AC||M|"},
        {"6", {a, intermediate("16", "22", "4")}, "GT-AC||B|"},
        {"6", {a, intermediate("18", "24", "5")}, "GT-AC||E|"},
    };
    for (const auto& each : cases) {
        const Student before = inGrade(each.grade, each.pieces);
        const Student s = evaluated(before);
        // The four fields are joined into one text so that a single comparison covers them, and
        // the student as built is printed on failure, since the rows carry no names.
        EXPECT_EQ(join({s.gtstatus.str(), s.duprec.str(), s.gtmodel.str(), s.ngt.str()}, "|"),
                  each.outcome)
            << testing::PrintToString(before);
    }
}

// Two aptitude results and two achievement results qualify here, so the test also fixes which one
// the summary takes: NGAT, whose verbal 93 qualifies although its composite is 90, and MAP rather
// than the state test.
TEST(Evaluation, StampsAnIdentificationOnceAndSummarisesWhatQualified) {
    const Student gifted =
        evaluated(inGrade("6", {aptitude({"NGAT", "90", "93", "80", "70", "60", "4", autumn}, 2),
                                composite("95", "5"), stateTest("999", "999", "5", 2025),
                                map("095", "80", "05", autumn, 7), gpa("3.9", "5")}));
    EXPECT_EQ(gifted.zarn_date, services);
    EXPECT_EQ(gifted.aform, 2026);
    // The summary fields are gathered into a result so that one comparison covers them. The sixth
    // value has no summary field here, so "60" stands on both sides.
    EXPECT_EQ((AptitudeResult{gifted.daname, gifted.datot, gifted.dav, gifted.danv, gifted.daq,
                              "60", gifted.dag, gifted.dad}),
              (AptitudeResult{"NGAT", "90", "93", "80", "70", "60", "4", autumn}));
    // The scores went in as "095" and grade "05"; the summary holds them after the leading zero is
    // gone.
    EXPECT_EQ((AchievementResult{gifted.dbname, gifted.dber, gifted.dbm, gifted.dbg, gifted.dbd}),
              (AchievementResult{"MAP", "95", "80", "5", autumn}));
    EXPECT_EQ(gifted.dcname, "GPA");
    EXPECT_EQ(gifted.dcgpa, "3.9");

    // Without any of its results, years later, the identification stands as it was stamped.
    Student later = gifted;
    // The keys in sq are worked out from the results, so they are cleared together with them;
    // expected is copied afterwards and must match the student in every field, the old zarn_date
    // and aform included.
    later.aptitude = {};
    later.achievement = {};
    later.sq = {};
    const Student expected = later;
    statchk(later, ProgramValues({2030, 1, 1}));
    EXPECT_EQ(later, expected);
}

TEST(Evaluation, AStudentWhoIsNotGiftedKeepsNoTraceOfIdentification) {
    // A composite of 94 meets A alone, which is not an identification, so even daname has to stay
    // empty. The old values set below must be wiped by the evaluation.
    Student student = inGrade("6", {composite("94", "5")});
    student.dbname = student.dcname = "Old";
    student.dcgpa = "4.00";
    student.aform = 2024;
    student.gtserve = "No-NextYear";
    student = evaluated(student);
    EXPECT_EQ(student.daname.str() + student.dbname.str() + student.dcname.str() +
                  student.dcgpa.str(),
              "");
    EXPECT_EQ(student.aform, 0);
    EXPECT_EQ(student.apt_att, 1);
    EXPECT_EQ(student.gtserve, "N/A");
    EXPECT_EQ(student.zarn_date, today);
}

// The first table covers a new identification, where the program's answer picks the code; the
// second covers students who already have a status.
TEST(Evaluation, KeepsServingCodeAndSchoolInAgreement) {
    // The answer is matched exactly, case included: "Yes" and "N/A" give Yes, and anything else
    // tried here, even "yes" or an empty answer, gives No-NextYear.
    for (const auto& [answer, code] : {std::pair{"Yes", "Yes"},
                                       {"N/A", "Yes"},
                                       {"yes", "No-NextYear"},
                                       {"Y", "No-NextYear"},
                                       {"", "No-NextYear"}}) {
        EXPECT_EQ(evaluated(inGrade("3", {composite("99", "2")}), answer).gtserve, code) << answer;
    }
    // An existing No code such as No-Admin stands. No-LeftDist and school 00-00-000 go together:
    // either one brings the other, so Yes-Moved at 00-00-000 turns into No-LeftDist. Without a
    // status the code falls back to N/A and the school is left alone. The last part is the
    // strength, filled in as B for GT-96 and U for the other GT statuses.
    const struct {
        const char *status, *code, *school, *outcome;
    } cases[]{
        {"GT-PC", "N/A", "12-34-010", "Yes 12-34-010 U"},
        {"GT-96", "", "12-34-010", "Yes 12-34-010 B"},
        {"GT-XX", "No-Admin", "12-34-010", "No-Admin 12-34-010 U"},
        {"GT-PC", "No-LeftDist", "12-34-010", "No-LeftDist 00-00-000 U"},
        {"GT-PC", "Yes-Moved", "00-00-000", "No-LeftDist 00-00-000 U"},
        {"", "No-LeftDist", "12-34-010", "N/A 12-34-010 "},
    };
    for (const auto& each : cases) {
        // The answer "No" has no effect on students identified earlier: an N/A or empty code still
        // becomes Yes.
        const Student s = evaluated(
            {.sch_code = each.school, .gtstatus = each.status, .gtserve = each.code}, "No");
        EXPECT_EQ(join({s.gtserve.str(), s.sch_code.str(), s.gtmodel.str()}, " "), each.outcome);
    }
    // A strength that is already filled in is kept; an empty one would have become B.
    EXPECT_EQ(evaluated({.gtstatus = "GT-96", .gtmodel = "M Math"}).gtmodel, "M Math");
}

// Both windows close after 2026-06-30, which lies beyond today, so a date later this spring is
// accepted. They open on different days: 2000-01-01 for aptitude and achievement results,
// 2010-01-01 for the GPA and the tasks. A missing date removes the result.
TEST(Evaluation, RemovesResultsOutsideTheirWindows) {
    const struct {
        Date date;
        bool testKept, performanceKept;
    } cases[]{{{}, false, false},          {{1999, 12, 31}, false, false},
              {{2000, 1, 1}, true, false}, {{2009, 12, 31}, true, false},
              {{2010, 1, 1}, true, true},  {{2026, 6, 30}, true, true},
              {{2026, 7, 1}, false, false}};
    for (const auto& [date, testKept, performanceKept] : cases) {
        // Scores of 50 qualify for nothing, so the student is never identified and only the
        // windows decide what remains.
        Student s = inGrade(
            "6", {composite("50", "5", date), map("50", "50", "5", date), gpa("3", "5", date)});
        s.ptp = s.pti = {"10", "10", "3", date};
        s = evaluated(s);
        SCOPED_TRACE(date.text());
        // Results were placed in the last slots, so finding them at index 0 also means that they
        // were moved up.
        EXPECT_EQ(s.aptitude[0] != AptitudeResult{}, testKept);
        EXPECT_EQ(s.achievement[0] != AchievementResult{}, testKept);
        EXPECT_EQ(!s.pd_gr.empty(), performanceKept);
        EXPECT_EQ(s.ptp != TaskResult{} || s.pti != TaskResult{}, performanceKept);
    }
    // A name that begins with a blank counts as no name, and the whole result goes with it.
    // Comparing complete students shows that it leaves no trace, not even in the status, although
    // 99 would have qualified.
    const Piece unnamed =
        aptitude({.name = " CogAT", .composite = "99", .grade = "5", .date = autumn});
    EXPECT_EQ(evaluated(inGrade("6", {unnamed})), evaluated(inGrade("6", {})));
}

// Artistic codes are completed from their first letter, ignoring case and leading blanks; an empty
// code becomes Ineligible and its "Summer" becomes N/A.
TEST(Evaluation, TidiesArtisticCodesAndOneLeadingZeroARun) {
    Student student = inGrade("6", {map("007", "0", "05"), composite("05", "05")});
    student.arts = {{{"currently serving", ""}, {" n", "Summer"}, {"r", " x"}, {"", "Summer"}}};
    student = evaluated(student);
    EXPECT_EQ(student.arts, (decltype(student.arts){{{"Currently Serving", "N/A"},
                                                     {"Not Currently Serving", "Summer"},
                                                     {"Reassess/Rescreen", "N/A"},
                                                     {"Ineligible", "N/A"}}}));
    // One run strips one zero from each achievement text: "007" becomes "07", "05" becomes "5" and
    // "0" becomes empty. Aptitude scores keep theirs.
    EXPECT_EQ(student.achievement[0], (AchievementResult{"MAP", "07", "", "5", autumn}));
    EXPECT_EQ(student.aptitude[0].composite, "05");
    // A second run takes the next zero, so evaluating twice is not the same as evaluating once.
    EXPECT_EQ(evaluated(student).achievement[0].reading, "7");
}

// A lower key ranks higher. For a grade 7 student, a MAP score of 95 gets 1, 2 or 3 when tested in
// grade 7, 6 or 5, whatever its age; tested in grade 3 it depends on the date, with 1 up to a year
// old and 2 one day later. A score of 93 from the student's own grade gets only 4.
TEST(ResultOrdering, RanksAchievementResults) {
    const struct {
        const char* grade;
        Piece result;
        int key;
    } cases[]{
        {"7", map("", "95", "3", {2025, 3, 15}), 1},
        {"7", map("", "95", "3", {2025, 3, 14}), 2},
        {"7", map("", "95", "3", {2024, 3, 14}), 8},
        {"7", map("95", "", "7", {2020, 1, 1}), 1},
        {"7", map("95", "", "6", {2020, 1, 1}), 2},
        {"7", map("95", "", "5", {2020, 1, 1}), 3},
        {"2", map("99", "", "1"), 5},
        {"7", map("93", "93", "7"), 4},
        {"5", map("50", "", ""), 9},
        {"6", map("50", "", ""), 10},
        {"6", map("50", "", "7"), 10},
        {"5", stateTest("625", "", "3", 2024), 3},
        {"5", stateTest("624", "646", "3", 2024), 6},
        {"6", stateTest("625", "", "3", 2024), 7},
        {"3", stateTest("625", "", "3", 2024), 1},
        {"4", stateTest("625", "", "3", 2024), 2},
        {"2", stateTest("625", "", "3", 2024), 3},
        {"3", stateTest("999", "", "3", 2022), 4},
    };
    for (const auto& each : cases) {
        const Student before = inGrade(each.grade, {each.result});
        // With a single result, sq[0] is the key of that result wherever it was entered.
        EXPECT_EQ(evaluated(before).sq[0], each.key) << testing::PrintToString(before);
    }
}

// Ties do not keep their entry order: five equal results end as B, D, A, E, and C is lost. The
// expected letters record that order exactly, so replacing the sort by a stable one would fail
// here.
TEST(ResultOrdering, KeepsTheBestAptitudeResultsInExchangeOrder) {
    // For a student in grade 8: the results A, B, ... as (composite, grade tested).
    const struct {
        // In the last row E and D qualify with 93, E first for its nearer grade; C with 92 and B
        // with 50 follow. A is dropped despite its 99, because it was tested in grade 9, above the
        // student's own grade.
        std::vector<std::pair<const char*, const char*>> results;
        const char* kept;
    } cases[]{
        {{{"50", "8"}, {"50", "8"}, {"50", "8"}, {"50", "8"}, {"50", "8"}}, "BDAE"},
        {{{"50", "8"}, {"50", "7"}, {"50", "6"}, {"50", "5"}, {"50", "5"}}, "ABCE"},
        {{{"99", "9"}, {"50", "3"}, {"92", "8"}, {"93", "3"}, {"93", "7"}}, "EDCB"},
    };
    for (const auto& each : cases) {
        Student student{.grade = "8"};
        for (std::size_t i = 0; i < each.results.size(); ++i) {
            student.aptitude[i] = {.name = std::string(1, 'A' + i),
                                   .composite = each.results[i].first,
                                   .grade = each.results[i].second,
                                   .date = autumn};
        }
        std::string names;
        // An emptied place adds no letter, so four letters from five results mean that one was
        // dropped.
        for (const AptitudeResult& result : evaluated(student).aptitude) {
            names += result.name.str();
        }
        EXPECT_EQ(names, each.kept);
    }
}

// All scores are 50, so the keys follow the tested grade: 4 for grade 8, 5 for 7, 6 for 6, 7 for
// 5, 8 for 4 and 9 for 3. The final exchange moves the grade 4 result ahead of the grade 3 one,
// and the latter is then removed, but their keys stay put, so sq ends in 9, 8 instead of 8, 9.
TEST(ResultOrdering, TheLastExchangeLeavesItsKeysBehind) {
    Student student{.grade = "8"};
    const char* grades[]{"8", "8", "8", "7", "7", "6", "5", "3", "4"};
    // The list of grades needs an entry for each achievement slot, because the array's size bounds
    // the loop.
    for (std::size_t i = 0; i < student.achievement.size(); ++i) {
        student.achievement[i] = {"MAP", "50", "50", grades[i], autumn};
    }
    student = evaluated(student);
    EXPECT_EQ(student.achievement[7].grade, "4");
    EXPECT_EQ(student.achievement[8], AchievementResult{});
    EXPECT_EQ(std::vector<int>(student.sq.begin(), student.sq.end()),
              (std::vector{4, 4, 4, 5, 5, 6, 7, 9, 8}));
}

} // namespace
} // namespace zarn

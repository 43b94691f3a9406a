/*
 * Turns a status and a category chosen on a screen into one academic roster. Each pair that has a
 * list is a row of a table, which gives the title, the layout and any further condition on the
 * student. repprint finds the row, takes the status test from ofStatus and joins the row's
 * condition to it. Conditions are functions of a period, so the tables are written without knowing
 * the dates.
 */
#include "core/code_page.h"
#include "records/scores.h"
#include "reports/layouts.h"
#include "reports/lists.h"
#include "reports/results.h"
#include "reports/rosters.h"

#include <algorithm>

namespace zarn {
namespace {

Criterion met(std::string_view dimension) {
    return where(&Student::duprec, equals(dimension));
}

// The bound is strict: 1 takes students with no attempt yet, 2 takes those with none or one.
Criterion attemptsBelow(int count) {
    return where(&Student::apt_att, [=](std::int64_t attempts) { return attempts < count; });
}

// "Met-A" and "Met-B" go by the dimension, so that they take in the performance task's candidates.
Criterion ofStatus(const ReportChoices& choices) {
    const auto& status = choices.stchoice;
    if (const std::optional<Criterion> marked = markedStudents(choices)) {
        return *marked;
    }
    // The default Criterion takes everyone. For "Met-D" the limit comes from its row in
    // rosterBlocks, which asks for dimension A or B.
    if (status == "All" || status.beginsWith("Met-D")) {
        return {};
    }
    // Whole texts are compared, and before the prefix test below, which would otherwise catch
    // plain "Met-B" and limit its attempts.
    if (status == "Met-A" || status == "Met-B") {
        return met(status == "Met-A" ? "A" : "B");
    }
    // A student with 1 attempt fails 1 < 1 for "Met-B (Need A)" but passes 1 < 2 for the other
    // longer statuses.
    if (status.beginsWith("Met-B")) {
        return allOf({met("B"), attemptsBelow(status == "Met-B (Need A)" ? 1 : 2)});
    }
    // The choice serves as a prefix of the stored status, so "Gifted" becomes "GT" to take in each
    // of the "GT" statuses.
    return where(&Student::gtstatus, beginsWith(status == "Gifted" ? "GT" : status.view()));
}

// What a category asks of a student beyond the status, given the screen's dates.
struct Condition {
    std::function<Criterion(Period)> forDates = [](Period) { return Criterion{}; };
    // Has to agree with forDates, because repprint prints the date range only when this returns
    // true. It is a plain function pointer, so a lambda given to it cannot capture anything.
    bool (*readsDates)(Period) = [](Period) { return false; };
};

Condition always(const Criterion& criterion) {
    return {[=](Period) { return criterion; }};
}

Condition dated(std::function<Criterion(Period)> criterion) {
    return {std::move(criterion), [](Period) { return true; }};
}

// Both dates set to this day ask for the students whose services began on it.
Condition allGifted() {
    static constexpr Date day{2022, 7, 31};
    // Both constants are static, so that the lambdas can use them without a capture. Any other
    // pair of dates, even one that contains the day, adds no condition and prints no date line.
    static constexpr auto isAsked = [](Period p) { return p.first == day && p.last == day; };
    return {
        [](Period p) { return isAsked(p) ? where(&Student::zarn_date, equals(day)) : Criterion{}; },
        isAsked};
}

// A summary's test name is matched in any case, and whatever blanks stand before it.
Condition qualifiedBy(TestName Student::*name, Date Student::*date, const Row& tests) {
    // The stored name is put in capitals before the comparison, so the names in the tables have to
    // be in capitals too. The lambda copies tests because the criterion is used after this call
    // has returned.
    const auto isWanted = [tests](const TestName& stored) {
        const std::string capitals = upper(trimmed(stored));
        return std::ranges::any_of(tests, [&](auto& test) { return isNameOf(capitals, test); });
    };
    return dated([=](Period p) { return allOf({where(date, within(p)), where(name, isWanted)}); });
}

Condition qualifiedInA(const Row& tests) {
    return qualifiedBy(&Student::daname, &Student::dad, tests);
}

Condition qualifiedInB(const Row& tests) {
    return qualifiedBy(&Student::dbname, &Student::dbd, tests);
}

Condition qualifiedInC(const Row& tests) {
    return qualifiedBy(&Student::dcname, &Student::dcd, tests);
}

// A prefix takes in the longer codes: "Yes" also fits "Yes-Moved", and "No" fits "No-AP". The row
// that leaves out moved students therefore compares the whole code with equals.
Criterion serving(std::string_view code) {
    return where(&Student::gtserve, beginsWith(code));
}

// A slot's test name is matched as it is stored.
template <class Result>
auto highResult(std::string_view test, Period period) {
    // One result has to meet all three tests at once; a high score on another test or date does
    // not count. The lambda keeps test as a view, so the text must outlive it, as the literals in
    // the tables do.
    return [=](const Result& result) {
        return period.contains(result.date) && isNameOf(result.name, test) && scoresHigh(result);
    };
}

Condition highAptitude(std::string_view test) {
    return dated(
        [=](Period p) { return hasAnyOf(aptitudeLines(highResult<AptitudeResult>(test, p))); });
}

Condition highAchievement(std::string_view test) {
    return dated([=](Period p) {
        return hasAnyOf(achievementLines(highResult<AchievementResult>(test, p)));
    });
}

// The result within the dates need not be the one that met the cut.
Condition highStateTest(std::string_view test) {
    // Unlike highAchievement, this asks no high score of the result itself, but the student's ngt
    // must be "S" as well.
    return dated([=](Period p) {
        return allOf({where(&Student::ngt, equals("S")),
                      hasAnyOf(achievementLines([=](const AchievementResult& result) {
                          return p.contains(result.date) && isNameOf(result.name, test);
                      }))});
    });
}

struct Family {
    std::string_view title;
    ListLayout (*layout)();
    bool followsSwitches = true; ///< otherwise it goes by school and grade
};

constexpr Family anyStudents{"Student Roster", fwild};
constexpr Family giftedInFull{"Gifted Students", zarnall};
constexpr Family qualifyingData{"Gifted Qualifying Data", cqual};
constexpr Family gifted{"Gifted Roster", gzarn};
constexpr Family reassessByStatus{"Reassessment List", ReassessANY, false};
constexpr Family reassessByTest{"Reassessment List", ReassessANY};

// A row without a condition of its own lists everyone whom the status test takes, and prints no
// dates.
struct Block {
    std::string_view status;   ///< what the status begins with: "G" is "Gifted" and each "GT-"
    std::string_view category; ///< its whole text, since "via SB5" is another test than "via SB"
    Family family;
    Condition condition;
};

// No two rows fit the same choice, so their order carries no meaning. Keep it so when adding one,
// because repprint takes the first that fits. Statuses that begin "Met-B" do not reach this table.
std::vector<Block> rosterBlocks() {
    return {
        {"Flag", markCategory, anyStudents},
        {"WildCard", markCategory, anyStudents},
        {"All", "All", anyStudents},

        {"G", "Gifted All", giftedInFull, allGifted()},
        {"G", "Gifted Qualifying Data", qualifyingData},

        {"G", "via CogAT", gifted, qualifiedInA({"COGAT"})},
        {"G", "via DAS", gifted, qualifiedInA({"DAS"})},
        {"G", "via NGAT", gifted, qualifiedInA({"NGAT"})},
        {"G", "via NNAT3", gifted, qualifiedInA({"NNAT"})},
        {"G", "via Raven", gifted, qualifiedInA({"RAVEN"})},
        {"G", "via SB5", gifted, qualifiedInA({"SB5"})},
        {"G", "via WISC-V", gifted, qualifiedInA({"WISC-V"})},
        {"G", "via WJ-IV-COG", gifted, qualifiedInA({"WJ-IV-COG"})},
        {"G", "via Iowa", gifted, qualifiedInB({"IOWA", "ITBS"})},
        {"G", "via iReady", gifted, qualifiedInB({"IREADY"})},
        {"G", "via KTEA-3", gifted, qualifiedInB({"KTEA-3"})},
        {"G", "via MAP", gifted, qualifiedInB({"MAP"})},
        {"G", "via PARCC", gifted, qualifiedInB({"PARCC"})},
        {"G", "via SB", gifted, qualifiedInB({"SB"})},
        {"G", "via SCReady", gifted, qualifiedInB({"SC"})},
        {"G", "via Stan10", gifted, qualifiedInB({"STAN10"})},
        {"G", "via STAR", gifted, qualifiedInB({"STAR"})},
        {"G", "via WJ-IV", gifted, qualifiedInB({"WJ-IV"})},
        {"G", "via PTA", gifted, qualifiedInC({"PTA"})},
        {"G", "via GPA", gifted, qualifiedInC({"GPA"})},

        {"G", "Gifted Serving Including Moved/Removed Students", gifted, always(serving("Yes"))},
        {"G", "Gifted Serving Not Including Moved/Removed Students", gifted,
         always(where(&Student::gtserve, equals("Yes")))},
        {"G", "Gifted Served But Moved/Removed", gifted,
         always(anyOf({serving("Yes-Moved"), serving("Yes-R")}))},
        {"G", "Gifted But Not Serving - All", gifted, always(serving("No"))},
        {"G", "Gifted But Not Serving - Until Next Year", gifted, always(serving("No-Ne"))},
        {"G", "Gifted But Not Serving - AP/IB Students", gifted, always(serving("No-AP"))},
        {"G", "Gifted But Not Serving - Left District", gifted, always(serving("No-Le"))},
        {"G", "Gifted But Not Serving - Administrative", gifted, always(serving("No-Ad"))},
        {"G", "Gifted But Not Serving - Student/Parent Request", gifted, always(serving("No-St"))},
        {"G", "Gifted But Not Serving - Other", gifted, always(serving("No-Ot"))},

        {"Met-A", "Met-A", reassessByStatus},
        {"Met-A", "via CogAT", reassessByTest, highAptitude("CogAT")},
        {"Met-A", "via DAS", reassessByTest, highAptitude("DAS")},
        {"Met-A", "via NGAT", reassessByTest, highAptitude("NGAT")},
        {"Met-A", "via NNAT3", reassessByTest, highAptitude("NNAT3")},
        {"Met-A", "via Raven", reassessByTest, highAptitude("Raven")},
        {"Met-A", "via SB5", reassessByTest, highAptitude("SB5")},
        {"Met-A", "via WISC-V", reassessByTest, highAptitude("WISC-V")},
        {"Met-A", "via WJ-IV-COG", reassessByTest, highAptitude("WJ-IV-COG")},

        {"Met-C", "Met-C", reassessByStatus},
        {"Met-D", "Met-D (Met-A or Met-B)", reassessByStatus, always(anyOf({met("A"), met("B")}))},
        {"PTA", "PTA", reassessByStatus},
        {"PTA", "via PTA", reassessByStatus},
    };
}

// The lists of the statuses that begin "Met-B".
std::vector<Block> repprintmetb() {
    // The category "Met-B (Need A)" limits the attempts even under plain "Met-B": the list then
    // holds students of dimension B with 0 attempts.
    return {
        {"Met-B", "Met-B", reassessByStatus},
        {"Met-B", "Met-B (Need A)", reassessByStatus, always(attemptsBelow(1))},
        {"Met-B", "via Iowa", reassessByTest, highAchievement("Iowa")},
        {"Met-B", "via iReady", reassessByTest, highAchievement("iReady")},
        {"Met-B", "via KTEA-3", reassessByTest, highAchievement("KTEA-3")},
        {"Met-B", "via MAP", reassessByTest, highAchievement("MAP")},
        {"Met-B", "via PARCC", reassessByTest, highAchievement("PARCC")},
        {"Met-B", "via SB", reassessByTest, highAchievement("SB")},
        {"Met-B", "via SCReady", reassessByTest, highStateTest("SCReady")},
        {"Met-B", "via Stan10", reassessByTest, highAchievement("Stan10")},
        {"Met-B", "via STAR", reassessByTest, highAchievement("STAR")},
        {"Met-B", "via WJ-IV", reassessByTest, highAchievement("WJ-IV")},
    };
}

} // namespace

std::optional<StudentList> repprint(const ReportChoices& choices) {
    // Kept in a variable because block points into it until the end of the function.
    const std::vector<Block> table =
        choices.stchoice.beginsWith("Met-B") ? repprintmetb() : rosterBlocks();
    const auto block = std::ranges::find_if(table, [&](const Block& each) {
        return choices.stchoice.beginsWith(each.status) && choices.stgchoice == each.category;
    });
    if (block == table.end()) {
        return std::nullopt;
    }
    StudentList list = roster(std::string(block->family.title), choices);
    // The count keeps to the status alone, while the list is narrowed by the row's condition. For
    // "Gifted" and "via MAP", counted takes each "GT" status, and listed only those whose dbname
    // fits MAP and whose dbd lies within the dates.
    list.counted = ofStatus(choices);
    list.listed = allOf({*list.counted, block->condition.forDates(choices.dates())});
    list.layout = block->family.layout();
    // This is the one difference between the two Reassessment families: rows by status give up the
    // page breaks that the user chose, rows by test keep them.
    if (!block->family.followsSwitches) {
        list.breaks = {};
    }
    if (block->condition.readsDates(choices.dates())) {
        list.selection.push_back("Dates: " + periodText(choices.dates()));
    }
    return list;
}

} // namespace zarn

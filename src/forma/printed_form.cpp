/*
 * Lays out the printed Form A from named counters, without counting students itself. `pbrkdwnbb`
 * prepares the heading and the reporter's facts, then hands `composedReport` a function that picks
 * the writer of a page by its index. The page writers put counter names together, read them as
 * tallies and set these in a `TallyTable`, mostly through `byGrade`. The names built here must
 * therefore agree with those that `nameCounters` gives.
 */
#include "forma/printed_form.h"

#include "forma/tally_table.h"
#include "print/composer.h"
#include "ui/report_heading.h"

namespace zarn {
namespace {

/// A heading over four columns, and their tally for a grade.
struct Group {
    std::string heading;
    std::function<Tally(const std::string& grade)> ofGrade;
};

// Asks each group for its tally at every grade from `firstGrade` to 12, so a grade with nobody in
// it still has a row. The grade is passed as plain digits, "2" and not "02", because the groups
// build it into counter names.
PrintedTable byGrade(int firstGrade, const std::vector<Group>& groups) {
    Row headings;
    for (const Group& group : groups) {
        headings.push_back(group.heading);
    }
    TallyTable table("Grade", 1.2, headings);
    for (int grade = firstGrade; grade <= lastGrade; ++grade) {
        std::vector<Tally> tallies;
        tallies.reserve(groups.size());
        for (const Group& group : groups) {
            tallies.push_back(group.ofGrade(std::to_string(grade)));
        }
        table.add(std::to_string(grade), tallies);
    }
    table.addTotal("Total");
    return table.printed();
}

// The reporter's lines are typed at the time, and hold up to 50 characters: each has a line of its
// own, where even 50 capital Ws stand whole at full size.
std::vector<Fact> reporterFacts(const ProgramValues& values, const Reporter& reporter) {
    std::vector<Fact> facts{{"District Number", values.disnum.str()},
                            {"Abbreviation", values.disabbr.str()}};
    // The 2 matches the two columns asked of `page.facts`, which gives each typed line the full
    // width; the two district facts above share one.
    for (const auto& [label, line] : {std::pair{"Reporter", &reporter.g5},
                                      {"Title/Position", &reporter.g6},
                                      {"Email", &reporter.g7},
                                      {"Superintendent", &reporter.g8}}) {
        facts.push_back({label, line->str(), 2});
    }
    return facts;
}

// The total rows are added by hand and not with `addTotal`, whose running sum would take in the
// screened students twice and the referred ones too.
PrintedTable overview(const Counters& counters) {
    const Tally byAptitude = readTally(counters, "", "2");
    const Tally byAchievement = readTally(counters, "", "3");
    const Tally screened = readTally(counters, "s", "");
    TallyTable table("Students", 5);
    table.add("Screened by an aptitude test", {byAptitude});
    table.add("Screened by an achievement test only", {byAchievement});
    // The difference is taken for each ethnicity and may be negative. With 2 White students added
    // and 2 Black ones taken off, the row still prints, as 2, -2, 0 and a total of 0, because the
    // tallies are compared figure by figure.
    if (const Tally adjustment = screened - byAptitude - byAchievement; adjustment != Tally{}) {
        table.add("Adjustment by the reporter", {adjustment});
    }
    table.add("Total screened", {screened}, RowKind::Total);
    table.add("Referred", {readTally(counters, "r", "", "rtot")}, RowKind::Total);
    table.add("Newly identified", {readTally(counters, "e", "", "etot")}, RowKind::Total);
    return table.printed();
}

void writeIdentified(Composer& page, const Counters& counters) {
    // The returned function copies `route`, a parameter that is gone by the time `byGrade` calls
    // it. `counters` may stay a reference, since it outlives the tables made here.
    const auto of = [&](Route route) {
        return [&counters, route](const std::string& grade) {
            const std::string cell = "p" + grade + routeSuffixes[route];
            return readTally(counters, cell, "", cell);
        };
    };
    const auto ofAllRoutes = [&](const std::string& grade) {
        return of(Route96)(grade) + of(RouteAB)(grade) + of(RouteAC)(grade) + of(RouteBC)(grade);
    };
    const auto ofHighAchievement = [&](const std::string& grade) {
        return readTally(counters, "p" + grade + "64", "");
    };

    page.section("Academic: Screened, Referred and Newly Identified");
    page.table(overview(counters));
    page.section("Academic: Newly Identified by Grade and Route");
    // Each group takes four figure columns, so three groups and the label come to 13.2 column
    // widths. The six groups are split over two tables; one table would need 25.2.
    page.table(byGrade(firstIdentifiedGrade, {{"GT-96: Aptitude Alone", of(Route96)},
                                              {"GT-96 with High Achievement *", ofHighAchievement},
                                              {"GT-AB: Dimensions A and B", of(RouteAB)}}));
    page.gap();
    page.table(byGrade(firstIdentifiedGrade, {{"GT-AC: Dimensions A and C", of(RouteAC)},
                                              {"GT-BC and Other Routes", of(RouteBC)},
                                              {"All Routes", ofAllRoutes}}));

    std::string note =
        "* These students are among the GT-96 students, and count once in All Routes.";
    // With an `etot` of 40 and a `pt` of 38, the note reports 2 students whom the grade rows leave
    // out.
    if (const std::int64_t beyond = counters.at("etot") - counters.at("pt"); beyond > 0) {
        note += " Newly identified in a grade above 12, and so in no grade's row: " +
                std::to_string(beyond) + ".";
    }
    page.note(note);
}

void writeServed(Composer& page, const Counters& counters) {
    // For grade 5 the names passed are "p596", "s" and "p5s".
    const auto served = [&](const std::string& grade) {
        return readTally(counters, "p" + grade + "96", "s", "p" + grade + "s");
    };
    page.section("Academic: Students Served by Grade");
    page.table(byGrade(firstServedGrade, {{"Served This Year", served}}));
    page.note("Every student with a \"Yes\" serving code, whatever the year of identification. The "
              "codes for moved and removed students are included.");
}

void writeArtistic(Composer& page, const Counters& counters) {
    TallyTable steps("Area", 1.8, {"Referred", "Screened", "Newly Eligible"});
    for (const Art art : allArts) {
        const auto of = [&](const char* step) {
            return readTally(counters, step, artSuffixes[art]);
        };
        steps.add(artNames[art], {of("arf"), of("asc"), of("ane")});
    }
    // This adds up the areas, so a student referred in both dance and music counts twice in the
    // total.
    steps.addTotal("Total");
    // `art` is copied because the group is used after this call returns, whereas `of` above is
    // called at once within its own turn of the loop.
    const auto servedIn = [&](Art art) {
        return Group{artNames[art], [&counters, art](const std::string& grade) {
                         return readTally(counters, "a" + grade,
                                          std::string("sr") + artSuffixes[art]);
                     }};
    };

    page.section("Artistic: Referred, Screened and Newly Eligible");
    page.table(steps.printed());
    page.section("Artistic: Students Currently Served by Grade");
    page.table(byGrade(firstServedGrade, {servedIn(Dance), servedIn(Drama)}));
    page.gap();
    page.table(byGrade(firstServedGrade, {servedIn(Music), servedIn(VisualArts)}));
    page.note("A student is counted once in each area.");
}

// The order here is the order of the pages, and the size is the page count. The front end
// announces "3 pages total" in a fixed text, which has to change along with this list.
constexpr std::array pageWriters{writeIdentified, writeServed, writeArtistic};

} // namespace

Report pbrkdwnbb(const ProgramValues& values, const Reporter& reporter, Period period,
                 Counters counters) {
    const Heading heading =
        reportHeading(values, "Form A: Gifted and Talented End of Year Report",
                      {"Form A Year " + std::to_string(values.aform) + ", from " +
                       period.first.text() + " to " + period.last.text() + ", all schools"});
    // The function owns its facts and counters, so it does not depend on the caller's `reporter`
    // or `counters` when a page is composed later.
    return composedReport(heading, Orientation::Portrait, pageWriters.size(),
                          [facts = reporterFacts(values, reporter),
                           counters = std::move(counters)](Composer& page, std::size_t index) {
                              page.facts(facts, 2);
                              pageWriters.at(index)(page, counters);
                          });
}

} // namespace zarn

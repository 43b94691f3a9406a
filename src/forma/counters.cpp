/*
 * Lays the Form A counts out as a flat map from cell name to number and reads tallies back from
 * it. Most groups are written through name, which stores white and black and then either Other or
 * a total; readTally recovers Other from such a total. The names are joined from pieces, so a
 * reader has to pass the same pieces as the writer did.
 */
#include "forma/counters.h"

#include <numeric>

namespace zarn {
namespace {

// Adds every slot of the array, also those outside the grades that the loops below name. The sums
// agree with the named rows as long as nothing is counted outside those grades, which countByGrade
// sees to.
Tally sumOf(const ByGrade& grades) {
    return std::accumulate(grades.begin(), grades.end(), Tally{});
}

// The counterpart of readTally.
void name(Counters& counters, const Tally& tally, const std::string& before,
          const std::string& after, const std::string& total = {}) {
    // For white 4, black 2 and other 1, the prefix "e" with the total "etot" gives ew = 4, eb = 2
    // and etot = 7. Without a total, the third counter would be eo = 1.
    counters[before + "w" + after] = tally.white;
    counters[before + "b" + after] = tally.black;
    if (total.empty()) {
        counters[before + "o" + after] = tally.other;
    } else {
        counters[total] = tally.total();
    }
}

void nameIdentified(Counters& counters, const FormACounts& counts) {
    name(counters, counts.identified, "e", "", "etot");
    for (const Route route : allRoutes) {
        const std::string suffix = routeSuffixes[route];
        const Tally sum = sumOf(counts.byRoute[route]);
        name(counters, sum, "t" + suffix, "", "pt" + suffix);
        // The map creates a missing counter as 0, so the first addition needs no set-up. The same
        // holds for the row sums below.
        counters["pt"] += sum.total();
        counters["pt" + suffix + "w"] = counters["pt" + suffix + "b"] = 0; // named, never counted
    }
    for (int grade = firstIdentifiedGrade; grade <= lastGrade; ++grade) {
        const std::string row = "p" + std::to_string(grade);
        for (const Route route : allRoutes) {
            const std::string cell = row + routeSuffixes[route];
            // Stores the total under the cell's own name, and the next line adds it to the row.
            // The order matters, since before this call the cell would read as 0.
            name(counters, counts.byRoute[route][grade], cell, "", cell);
            counters[row] += counters[cell];
        }
        name(counters, counts.highAchievement[grade], row + "64", "");
    }
}

void nameServed(Counters& counters, const ByGrade& served) {
    for (int grade = firstServedGrade; grade <= lastGrade; ++grade) {
        const std::string row = "p" + std::to_string(grade);
        // For grade 5 this names p596ws, p596bs and the total p5s, which does not carry the 96.
        name(counters, served[grade], row + "96", "s", row + "s");
    }
    counters["t96ws"] = sumOf(served).white;
    counters["t96bs"] = sumOf(served).black;
}

void nameArt(Counters& counters, const ArtisticCounts& counts, const std::string& suffix) {
    for (int grade = firstServedGrade; grade <= lastGrade; ++grade) {
        // White dance students served in grade 4 are named a4wsrdan, and their sum over the grades
        // atwsrdan.
        name(counters, counts.serving[grade], "a" + std::to_string(grade), "sr" + suffix);
    }
    name(counters, sumOf(counts.serving), "at", "sr" + suffix);
    name(counters, counts.referred, "arf", suffix);
    name(counters, counts.screened, "asc", suffix);
    name(counters, counts.eligible, "ane", suffix);
}

} // namespace

Counters nameCounters(const FormACounts& counts, const Screened& screened, const Tally& reported) {
    Counters counters;
    // These come from the totals as reported, the next two groups from the count itself, so sw
    // need not equal w2 + w3.
    name(counters, reported, "s", "");
    name(counters, screened.byAptitude, "", "2");
    name(counters, screened.byAchievementOnly, "", "3");
    name(counters, counts.referred, "r", "", "rtot");
    nameIdentified(counters, counts);
    nameServed(counters, counts.served);
    for (const Art art : allArts) {
        nameArt(counters, counts.arts[art], artSuffixes[art]);
    }
    return counters;
}

Tally readTally(const Counters& counters, const std::string& before, const std::string& after,
                const std::string& total) {
    // A name that was never stored makes at throw std::out_of_range, where a lookup with brackets
    // would have added a 0. With etot = 7, ew = 4 and eb = 2, Other comes out as 7 - 4 - 2 = 1.
    const std::int64_t white = counters.at(before + "w" + after);
    const std::int64_t black = counters.at(before + "b" + after);
    return {white, black,
            total.empty() ? counters.at(before + "o" + after) : counters.at(total) - white - black};
}

} // namespace zarn

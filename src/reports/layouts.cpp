/*
 * Defines the columns of each report-form family and, for some, the detail lines beside a student.
 * Columns that several families share are constants, and the rest are written where they are used.
 * A layout holds functions and criteria but no student data, so it is built before any student is
 * read. The artistic layouts get their lines from areaDetails, one for each area.
 */
#include "reports/layouts.h"

#include "reports/results.h"
#include "reports/wording.h"

namespace zarn {
namespace {

// For a student who is not gifted the field holds only the day of the last evaluation.
std::string servicesDateOf(const Student& student) {
    return student.isGifted() ? student.zarn_date.text() : "";
}

std::string flagOf(const Student& student) {
    return student.flag ? "Yes" : "";
}

// A year of 0 leaves the cell blank, whereas attemptsOf prints its 0, which tells the reader that
// no attempt was made.
std::string formAYearOf(const Student& student) {
    return unlessZero(student.aform);
}

std::string attemptsOf(const Student& student) {
    return std::to_string(student.apt_att);
}

const ListColumn teacher{{"Teacher", 20}, shown<&Student::teacher>};
const ListColumn ethnicity{{"Ethnicity", 9, Align::Centre}, shown<&Student::ec>};
// Shows the same field as giftedStatus, in a wider column for lists that also hold the longer
// statuses.
const ListColumn status{{"Status", 15}, shown<&Student::gtstatus>};
const ListColumn giftedStatus{{"Status", 8}, shown<&Student::gtstatus>};
const ListColumn serving{{"Serving", 15}, shown<&Student::gtserve>};
const ListColumn strength{{"Strength", 18}, strengthOf};
const ListColumn servicesDate{{"Services\nBegin", 12}, servicesDateOf};

// The area's name goes first in the headings and in each line, so cells must return one text for
// each heading passed in. For gart that is 4 headings and 4 cells, which become 5 and 5.
Details areaDetails(std::vector<TableColumn> headings, const AreaCriterion& isShown,
                    Row (*cells)(const ArtisticArea&)) {
    Details details{.headings = std::move(headings)};
    details.headings.insert(details.headings.begin(), {"Area", 11});
    for (const Art art : allArts) {
        // isShown is called here, once for each area, and only the criterion that it returns is
        // kept. The cells are made later, student by student, so the lambda holds copies of art
        // and cells.
        details.lines.push_back({isShown(art), [=](const Student& student) {
                                     Row line = cells(student.arts[art]);
                                     line.insert(line.begin(), artNames[art]);
                                     return line;
                                 }});
    }
    return details;
}

} // namespace

ListLayout fwild() {
    return {{teacher,
             status,
             serving,
             servicesDate,
             {{"Flag", 6, Align::Centre}, flagOf},
             {{"WildCard", 10, Align::Centre}, shown<&Student::gtflag>}}};
}

// Has no detail lines, so each student takes up the main columns only.
ListLayout zarnall() {
    return {{{{"Gender", 8, Align::Centre}, shown<&Student::gender>},
             ethnicity,
             giftedStatus,
             serving,
             strength,
             servicesDate,
             {{"Form A\nYear", 8, Align::Centre}, formAYearOf}}};
}

ListLayout cqual() {
    return {{giftedStatus, servicesDate}, qualifyingResults()};
}

ListLayout gzarn() {
    return {{teacher, giftedStatus, serving, strength, servicesDate}};
}

ListLayout ReassessANY() {
    return {{status,
             {{"Aptitude\nAttempts", 10, Align::Centre}, attemptsOf},
             {{"Dim.\nMet", 6, Align::Centre}, shown<&Student::duprec>}},
            resultsOfDimensionMet()};
}

ListLayout refd() {
    return {{teacher,
             {{"Referral\nDate", 12}, shown<&Student::refrd_d>},
             {{"Referred By", 14}, shown<&Student::refpmr>},
             {{"Referrer's Name", 22}, shown<&Student::refnam>},
             status}};
}

ListLayout fagzarn() {
    return {{ethnicity, giftedStatus, serving}, qualifyingResults()};
}

// The caller supplies the lines, because which results count depends on the choices made on the
// screen.
ListLayout DNQ(DetailLines results) {
    return {{teacher, status}, asResults("Results", std::move(results))};
}

ListLayout gart(const AreaCriterion& isShown) {
    return {{teacher},
            areaDetails({{"Status", 21}, {"Model", 15}, {"Screened", 12}, {"Eligible", 12}},
                        isShown, [](const ArtisticArea& area) {
                            return Row{area.status.str(), area.model.str(), area.screened.text(),
                                       area.eligible.text()};
                        })};
}

// Adds no columns of its own to the student's name, ID, grade and school; all that concerns the
// referral is told by area.
ListLayout refda(const AreaCriterion& isShown) {
    return {{},
            areaDetails({{"Referral\nDate", 12},
                         {"Referred By", 14},
                         {"Referrer's Name", 22},
                         {"Screened", 12},
                         {"Status", 21}},
                        isShown, [](const ArtisticArea& area) {
                            return Row{area.referred.text(), area.referredBy.str(),
                                       area.referrer.str(), area.screened.text(),
                                       area.status.str()};
                        })};
}

// Takes over the area lines of gart, so a change to its headings or cells shows on this list too.
// Only the teacher column gives way to ethnicity.
ListLayout fagart(const AreaCriterion& isShown) {
    return {{ethnicity}, gart(isShown).details};
}

} // namespace zarn

/*
 * Builds the lists of students in the artistic program: the roster by area and status, and the
 * referrals within a period. Both put their question as a criterion for each area, use it to
 * select students, and hand a like one to the layout, which prints a line for each area that meets
 * it.
 */
#include "reports/layouts.h"
#include "reports/lists.h"
#include "reports/rosters.h"

namespace zarn {
namespace {

// `criterion` in the chosen area, or in all four for "Any"; nobody in the others.
AreaCriterion inChosenAreas(const ReportChoices& choices, const AreaCriterion& criterion) {
    return [choice = choices.stchoice, criterion](Art art) {
        // The choice may be just the beginning of an area's name. For the areas not chosen, anyOf
        // of nothing takes nobody, whereas a default Criterion would take everyone.
        const bool isChosen =
            choice == "Any" || std::string_view(artNames[art]).starts_with(choice);
        return isChosen ? criterion(art) : anyOf({});
    };
}

// The category "Eligible" stands for both serving states.
AreaCriterion inCategory(const std::string& category) {
    return [category](Art art) {
        return where(art, &ArtisticArea::status, [category](const auto& status) {
            return category.starts_with('E') ? status.beginsWith("N") || status.beginsWith("C")
                                             : trimmed(status).starts_with(category);
        });
    };
}

// Decides which areas are printed for marked students, whose status choice is a mark and names no
// area to go by.
Criterion takesPartIn(Art art) {
    return where(art, &ArtisticArea::status,
                 [](const auto& status) { return !status.empty() && status != "Ineligible"; });
}

AreaCriterion referredWithin(Period period) {
    return [period](Art art) { return where(art, &ArtisticArea::referred, within(period)); };
}

} // namespace

std::optional<StudentList> repprintart(const ReportChoices& choices) {
    const std::optional<Criterion> marked = markedStudents(choices);
    if (marked && choices.stgchoice != markCategory) {
        return std::nullopt;
    }
    const AreaCriterion chosen = inChosenAreas(choices, inCategory(choices.stgchoice.str()));
    StudentList list = roster("Artistic Roster", choices);
    list.listed = marked.value_or(inAnyArea(chosen));
    list.counted = list.listed;
    // With a mark, chosen would find no area to show, so each area that the student takes part in
    // is printed instead.
    list.layout = gart(marked ? takesPartIn : chosen);
    list.profileForm = profileart;
    return list;
}

StudentList artisticReferrals(const ReportChoices& choices) {
    // The list uses dates() and the lines use days(). With an empty beginning date, a student
    // without any referral date is therefore listed, but no empty area line is printed.
    return {
        .title = "Artistic Referral",
        .selection = {"Artistic Field: " + choices.stchoice.str(),
                      "Referred " + periodText(choices.dates())},
        .range = choices.range,
        .listed = inAnyArea(inChosenAreas(choices, referredWithin(choices.dates()))),
        .breaks = choices.breaks,
        .layout = refda(inChosenAreas(choices, referredWithin(choices.days()))),
        .profileForm = profileart,
        .workbook = {"C:\\ArtisticRef"},
    };
}

} // namespace zarn

/*
 * Turns tables of moves into numbered actions, each with a pair of functions: one that selects a
 * student and one that changes him. applyMassChange() runs such a pair over a range, while
 * strengthChange() and reviewTeamChange() build theirs from what was picked on a screen. Clearing
 * an artistic area uses no pair and no range.
 */
#include "maintenance/mass_changes.h"

#include "status/evaluation.h"

namespace zarn {
namespace {

struct ServingMove {
    std::string_view text;
    std::string_view from; ///< how the serving codes that it selects begin
    std::string_view to;
    bool evaluates = false;
};

// The order gives the numbers on screen. Codes are matched by their beginning, so a shorter one
// takes in more: "No" selects a student with "No-Admin" or "No-LeftDist", and "Yes" selects one
// with "Yes-M" too.
constexpr std::array<ServingMove, 10> servingMoves{{
    {"Set Gifted to Not Serving - Admin", "Yes", "No-Admin"},
    {"Set Serving - Moved to Serving", "Yes-M", "Yes"},
    {"Set All Not Serving to Serving", "No", "Yes"},
    {"Set Not Serving - Admin to Serving", "No-Ad", "Yes"},
    {"Set Not Serving - AP Student to Serving", "No-AP", "Yes"},
    {"Set Not Serving - Left District to Serving", "No-L", "Yes"},
    {"Set Not Serving - Next Year to Serving", "No-N", "Yes"},
    {"Set Not Serving - Other to Serving", "No-O", "Yes"},
    {"Set Not Serving - Student/Parent to Serving", "No-S", "Yes"},
    // It is the evaluation that places these students in Left District.
    {"Set Serving - Moved to Not Serving - Left District", "Yes-M", "No-LeftDist", true},
}};

struct ArtisticMove {
    std::string_view from; ///< selected by its first letter alone
    std::string_view to;
};

constexpr std::array<ArtisticMove, 4> artisticMoves{{
    {"Currently Serving", "Not Currently Serving"},
    {"Not Currently Serving", "Currently Serving"},
    {"Ineligible", "Reassess/Rescreen"},
    {"Reassess/Rescreen", "Ineligible"},
}};

// What is left of an area once it has been cleared.
const ArtisticArea erased{.status = "Ineligible", .model = "N/A"};

// The actions of a list are numbered from "01.".
void addAction(std::vector<MassAction>& actions, std::string_view text, MassChange effect) {
    // The zero pads the first nine: with 8 actions in the list the next is "09", with 9 it is
    // "10".
    const std::string code = (actions.size() < 9 ? "0" : "") + std::to_string(actions.size() + 1);
    actions.push_back({code + ". " + std::string(text), std::move(effect)});
}

} // namespace

MassOutcome applyMassChange(Store& store, const Range& range, const MassChange& massChange) {
    MassOutcome outcome;
    store.gtdata.changeAll(range, [&](Student& student) {
        if (massChange.selects(student)) {
            // The copy is compared after the change, so whatever an evaluation altered is
            // included. If 12 are selected and 5 hold the new strength already, selected is 12 and
            // changed is 7.
            const Student before = student;
            massChange.change(student);
            ++outcome.selected;
            outcome.changed += student == before ? 0 : 1;
        }
    });
    return outcome;
}

std::vector<MassAction> servingActions(const ProgramValues& values) {
    std::vector<MassAction> actions;
    for (const ServingMove& move : servingMoves) {
        const auto selects = [move](const Student& student) {
            return student.isGifted() && student.gtserve.beginsWith(move.from);
        };
        // values is held by reference, so the actions must not outlive it. The new code is set
        // before statchk(), so that the student is evaluated as moved.
        const auto change = [move, &values](Student& student) {
            student.gtserve = move.to;
            if (move.evaluates) {
                statchk(student, values);
            }
        };
        addAction(actions, move.text, {selects, change});
    }
    return actions;
}

std::vector<MassAction> artisticActions() {
    std::vector<MassAction> actions;
    for (const Art art : allArts) {
        for (const ArtisticMove& move : artisticMoves) {
            const auto selects = [art, move](const Student& student) {
                return student.arts[art].status.beginsWith(left(move.from, 1));
            };
            const auto change = [art, move](Student& student) {
                student.arts[art].status = move.to;
            };
            std::string text(artNames[art]);
            text.append(" - Set ").append(move.from).append(" to ").append(move.to);
            addAction(actions, text, {selects, change});
        }
    }
    return actions;
}

MassChange strengthChange(std::string_view strength) {
    // The text is copied, so the change doesn't depend on how long the view's source lives.
    return {[](const Student& student) { return student.gtserve.beginsWith("Yes"); },
            [item = std::string(strength)](Student& student) { student.gtmodel = item; }};
}

MassChange reviewTeamChange(const ReviewTeamChoices& choices) {
    const auto selects = [choices](const Student& student) {
        // Without overwrite, the first five characters decide: a team "Smith" is kept, while five
        // blanks count as no team.
        return student.isGifted() && choices.giftedDates.contains(student.zarn_date) &&
               (choices.overwrite || beginsWithBlanks(student.reviewteam, 5));
    };
    return {selects, [choices](Student& student) { student.reviewteam = choices.reviewteam; }};
}

std::size_t countHoldingArea(const Store& store, Art art) {
    const auto holdsAny = [art](const Student& student) {
        // An untouched area and a cleared one both count as empty; "Ineligible" with a model other
        // than "N/A" still counts as data.
        return student.arts[art] != ArtisticArea{} && student.arts[art] != erased;
    };
    return store.gtdata.ids({}, holdsAny).size();
}

void clearArtisticArea(Store& store, Art art) {
    store.gtdata.changeAll([&](Student& student) { student.arts[art] = erased; });
}

} // namespace zarn
